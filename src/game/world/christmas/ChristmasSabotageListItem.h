#pragma once

#include "game/core/ui/MessagePromptPopup.h"
#include "game/world/christmas/ChristmasSabotage.h"

namespace zt {

class UIMenu;

// One sabotage: a task that costs tampered gifts, needs some progress first, resets a part of the town and pays
// Grinch points.
class ChristmasSabotageListItem : public Component {
public:
    void Describe(Fields& fields) override;

    // The action's button answers Yes.
    void OnResponse(MessagePromptResponse response);
    bool IsInventionTypeTask() const { return _prestigeScope == PrestigeScope::Inventions; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FillTexts();
    void ShowTooltip();
    bool IsTaskComplete(BigDouble amount) const { return amount >= _taskRequirementAmount; }

    PrestigeScope _prestigeScope = PrestigeScope::Full;
    // In Grinch points.
    BigDouble _reward;
    // In tampered gifts.
    BigDouble _coalCost;
    ChristmasTaskType _taskType = ChristmasTaskType::LifetimeToysProduction;
    Ref<zt::InventionPrototype> _inventionPrototype;
    int _downgradeAmount = 0;
    BigDouble _taskRequirementAmount;

    Ref<Label> _headerField;
    Ref<Label> _descriptionField;
    Ref<Label> _requirementProgressField;
    Ref<Label> _costField;
    Ref<Label> _rewardField;
    Ref<Label> _downgradeAmountField;
    Ref<Button> _bigButton;
    Ref<Button> _smallButton;
    Ref<UIMenu> _menu;
    Ref<FilledGraphic> _taskProgressFill;

    std::string _tooltipText;
};

} // namespace zt
