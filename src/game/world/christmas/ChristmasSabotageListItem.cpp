/*
 * Runs one sabotage row: it keeps the texts, the progress bar and the action button current, and
 * carries out the sabotage when the action is answered with Yes. Start fills the texts and hooks
 * the two buttons and the menu; Update then reads the task's amount from ChristmasSabotage on each
 * frame in which the menu is open. A Yes passes through a fixed order of steps in OnResponse:
 * progress check, payment, reset, reward. The same IsTaskComplete test decides both whether the
 * button can be pressed and whether the response goes through.
 */
#include "game/world/christmas/ChristmasSabotageListItem.h"

#include "game/core/RewardType.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/RequirementType.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/ZTTooltip.h"

namespace zt {
namespace {

// Beside the picture, over the row's texts.
constexpr Vec2 TOOLTIP_OFFSET{300, 30};

} // namespace

void ChristmasSabotageListItem::Describe(Fields& fields) {
    FIELDS(_prestigeScope, _reward, _coalCost, _taskType, _inventionPrototype, _downgradeAmount, _taskRequirementAmount,
           _headerField, _descriptionField, _requirementProgressField, _costField, _rewardField, _downgradeAmountField,
           _bigButton, _smallButton, _menu, _taskProgressFill);
}

void ChristmasSabotageListItem::Start() {
    FillTexts();
    _bigButton->Clicked.Subscribe(this, &ChristmasSabotageListItem::ShowTooltip);
    // The action button asks for no confirmation here; a click goes straight to OnResponse as a
    // Yes.
    _smallButton->Clicked.Subscribe(this, [this] { OnResponse(MessagePromptResponse::Yes); });
    _menu->Opened.Subscribe(this, &ChristmasSabotageListItem::FillTexts);
}

void ChristmasSabotageListItem::OnDestroy() {
    if (_bigButton) _bigButton->Clicked.Unsubscribe(this);
    if (_smallButton) _smallButton->Clicked.Unsubscribe(this);
    if (_menu) _menu->Opened.Unsubscribe(this);
}

// Runs at Start and again on each opening of the menu. It also stores the tooltip's words in
// _tooltipText, which ShowTooltip reads later, so it has to run before the big button can be
// clicked.
void ChristmasSabotageListItem::FillTexts() {
    std::string inventionName = _inventionPrototype ? _inventionPrototype->Name : "";
    SabotageTexts texts = ChristmasSabotage::TextsFor(_prestigeScope, inventionName, _downgradeAmount);
    _headerField->SetText(texts.Header);
    _descriptionField->SetText(texts.Description);
    _downgradeAmountField->SetText(texts.DowngradeAmount);
    _tooltipText = texts.Tooltip;
    _costField->SetText(TMPTags::GetCostString(_coalCost, RequirementType::ChristmasGrinchCurrency));
    _rewardField->SetText(Format("+{0}{1}", TMPTags::CHRISTMAS_GRINCH_POINTS, _reward));
}

void ChristmasSabotageListItem::ShowTooltip() {
    ZTTooltip::Instance()->ShowTooltip(_tooltipText, &_bigButton->GetObject(), TOOLTIP_OFFSET);
}

void ChristmasSabotageListItem::Update() {
    if (!_menu->IsOpen() || !LocationsManager::Instance()->ActiveLocation) return;
    BigDouble amount = ChristmasSabotage::CurrentAmount(_taskType, _inventionPrototype);
    BigDouble ratio = amount / _taskRequirementAmount;
    // A ratio that is not finite, as a requirement of 0 can give, is shown as a full bar. An
    // amount of 50 against a requirement of 200 gives 0.25 and the in-progress colour.
    float fill = ratio.IsFinite() ? ratio.ToFloat() : 1;
    const UISettings& settings = *GameManager::Instance()->UISettings;
    _taskProgressFill->SetFillAmount(fill);
    _taskProgressFill->SetColor(fill >= 1 ? settings.SliderCompleteColor : settings.SliderInProgressColor);
    _requirementProgressField->SetText(Format("{0}/{1}", amount, _taskRequirementAmount + 1));
    _smallButton->SetInteractable(
        GameManager::Instance()->IsPurchasePossible(RequirementType::ChristmasGrinchCurrency, _coalCost) &&
        IsTaskComplete(amount));
}

// Pays first, so that a sabotage that cannot be paid for resets nothing.
void ChristmasSabotageListItem::OnResponse(MessagePromptResponse response) {
    if (response != MessagePromptResponse::Yes) return;
    ResetData reset{_prestigeScope, _inventionPrototype, _downgradeAmount};
    // OnResponse is public and can be reached without the button, so the progress is counted
    // afresh here, before anything is paid.
    if (!IsTaskComplete(ChristmasSabotage::CurrentAmount(_taskType, _inventionPrototype))) return;
    Ref<GameManager> game = GameManager::Instance();
    if (!game->AttemptPurchase(RequirementType::ChristmasGrinchCurrency, _coalCost)) return;
    ChristmasSabotage::Apply(reset);
    game->GrantReward(RewardType::ChristmasGrinchPoints, _reward);
}

} // namespace zt
