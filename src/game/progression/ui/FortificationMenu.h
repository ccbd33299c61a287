/*
 * Declares the fortification menu, its category tabs and its rows. A tab passes its category to
 * the menu through CategorySelected, and the menu fills the list with rows that each act on one
 * opportunity. Tabs and rows both need their Initialize call right after they are instantiated.
 */
#pragma once

#include "game/core/ui/UIMenu.h"
#include "game/progression/FortificationCategories.h"

namespace zt {

class FortificationOpportunity;
struct FortifiableChangedEventArgs;

// A tab of the fortification menu.
class FortificationMenuCategoryToggleButton : public Toggle {
public:
    void Describe(Fields& fields) override;

    void Initialize(FortificationCategories category);

    // Raised when the tab is switched on, not when it is switched off.
    Event<FortificationCategories> CategorySelected;

private:
    void OnValueChanged(bool isOn) override;
    void ShowSprites(bool isOn);

    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Label> _label;
    // Set by Initialize; until then no real category would be reported.
    FortificationCategories _category = FortificationCategories::Unassigned;
};

class FortificationListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(FortificationOpportunity* opportunity);
    // Rereads tier, cost and affordability from the opportunity, so it can be called at any time
    // and does nothing before Initialize.
    void UpdateState();

private:
    void OnFortifyClicked();

    Ref<Image> _icon;
    Ref<Label> _nameLabel;
    Ref<Label> _costLabel;
    Ref<Label> _tierLabel;
    Ref<Button> _fortifyButton;
    Ref<FortificationOpportunity> _opportunity;
};

// Lists what can be fortified in the active location, a tab for each category.
class FortificationMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    void OpenMenu(const std::any& param = {}) override;

private:
    void Start() override;
    void OnCategorySelected(FortificationCategories category);
    void OnFortifiableChanged(const FortifiableChangedEventArgs& args);
    void RefreshList();

    Prefab _togglePrefab;
    Ref<GameObject> _togglesParent;
    Prefab _listItemPrefab;
    Ref<GameObject> _listParent;
    Ref<GameObject> _emptyNote;

    // Kept while the menu is closed, so it opens again on the category last chosen.
    FortificationCategories _selectedCategory = FortificationCategories::Turbines;
};

} // namespace zt
