/*
 * Holds the skill tree menu's widgets and its memory of each tab. The widgets are filled in
 * through Describe; the rest is set at run time, from Start onwards. Initialize supplies the
 * location on which the button's state depends.
 */
#pragma once

#include "game/core/ui/UIMenu.h"
#include "game/economy/PlantUpgrades.h"
#include "game/progression/AbilityTreeCategory.h"

namespace zt {

class Location;
class SkillTreeNode;
class TreeGenerator;
class TreeNode;

// The three skill trees: pick a node, read about it, buy its next level.
class TreeMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    void OpenMenu(const std::any& param = {}) override;
    // Start has to run first, as it finds the generator.
    void ShowTree(AbilityTreeCategory category);

private:
    void Start() override;
    void Update() override;
    void RememberScrollPosition();
    Task<> Initialize();
    void SetLocation(Location* location);
    void OnFundsChanged();
    void OnNodeSelected(SkillTreeNode* node);
    void UpdateState();
    void UpdateUpgradeButtonState();
    void OnUnlockClick();

    Ref<Image> _itemIcon;
    Ref<Label> _itemHeader;
    Ref<Label> _itemDescription;
    Ref<Label> _itemReward;
    Ref<Label> _unlockButtonLabel;
    Ref<Button> _unlockButton;
    Ref<Toggle> _powerTreeToggle;
    Ref<Toggle> _scienceTreeToggle;
    Ref<Toggle> _cityTreeToggle;
    // The content of the scroll view.
    Ref<GameObject> _treesContainer;

    // Neither map has an entry for a tab until it is first used.
    OrderedMap<AbilityTreeCategory, Ref<TreeNode>> _lastSelectedTreeNodeByCategory;
    OrderedMap<AbilityTreeCategory, float> _lastScrollPositionByCategory;
    AbilityTreeCategory _activeTreeCategory = AbilityTreeCategory::Science;
    Ref<TreeGenerator> _treeGenerator;
    // None until the first selection; UpdateState does nothing before that.
    Ref<SkillTreeNode> _selectedNode;
    // None until Initialize has awaited it.
    Ref<Location> _location;
};

} // namespace zt
