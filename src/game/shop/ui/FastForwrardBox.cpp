/*
 * Shows what the active location's plant would earn over set times and sells those earnings for a
 * fixed price. SetState estimates every row and stores the result in it; UpdateBuyButton reads the
 * stored amounts, and OnBuyClick pays out the same ones. Opening the menu or arriving at a
 * location renews the estimates, while a change of Nobels only rechecks the button.
 */
#include "game/shop/ui/FastForwrardBox.h"

#include "game/core/Analytics.h"
#include "game/core/CalcUtils.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/FieldWithIcon.h"
#include "game/plant/PowerPlant.h"

namespace zt {

namespace {

// The one figure a row displays, which also decides whether the row has something to sell.
BigDouble AmountOf(const FastForwardRewardState& row) {
    return row.FastForwardType == FastForwardType::ResearchOnly
               ? row.ProgressionData.LabProgression.ResearchPointsToCollect
               : row.ProgressionData.Cash;
}

void RefreshRow(FastForwardRewardState& row) {
    // An IdleTime of 60 gives a span of one hour, used for both the estimate and the time label.
    TimeSpan span = TimeSpan::FromMinutes(row.IdleTime);
    row.ProgressionData = LocationsManager::Instance()->ActiveLocation->PowerPlant->GetPotentialIdleProgression(
        span, row.FastForwardType);
    bool isResearch = row.FastForwardType == FastForwardType::ResearchOnly;
    if (!isResearch && row.FastForwardType != FastForwardType::CashOnly) {
        throw Error(ErrorKind::InvalidOperation, Format("{0} is not supported", row.FastForwardType));
    }
    // Without settings for this reward the field keeps the icon it has.
    if (const auto* reward = GameManager::Instance()->UISettings->GetRewardUIsettings(isResearch ? RewardType::Vials
                                                                                                 : RewardType::Money)) {
        row.UIField->SetIcon(reward->Sprite, true);
    }
    row.UIField->SetText(AmountOf(row).ToString());
    row.TimeLabel->SetText(TMPTags::CLOCK + CalcUtils::FormatTime(span, true));
}

} // namespace

void FastForwardRewardState::Describe(Fields& fields) { FIELDS(UIField, TimeLabel, IdleTime, FastForwardType); }

void FastForwrardBox::Describe(Fields& fields) {
    FIELDS(_rewardSettings, _buyButton, _fastForwardType, _costLabel, _costType, _cost);
}

void FastForwrardBox::Start() {
    _menu = GetObject().GetComponentInParent<UIMenu>();
    _menu->Opened.Subscribe(this, &FastForwrardBox::SetState);
    // Rows do not depend on the balance, so only the button is updated. A closed menu is skipped,
    // as opening it runs SetState.
    GameManager::Instance()->Nobels.ChangedWithoutVariables.Subscribe(this, [this] {
        if (_menu->IsOpen()) UpdateBuyButton();
    });
    _buyButton->Clicked.Subscribe(this, &FastForwrardBox::OnBuyClick);
    // The estimates are of one location's plant, so a switch takes them away and the next location's replace them.
    Ref<LocationsManager> locations = LocationsManager::Instance();
    locations->ActiveLocationChanging.Subscribe(this, [this] { _buyButton->SetInteractable(false); });
    locations->ActiveLocationChanged.Subscribe(this, [this] {
        if (_menu->IsOpen()) SetState();
    });
    // The menu may have opened before this box subscribed, and that event would have been missed.
    if (_menu->IsOpen()) SetState();
}

void FastForwrardBox::SetState() {
    // The shop can be opened while the player is between two locations.
    if (!LocationsManager::Instance()->ActiveLocation) return _buyButton->SetInteractable(false);
    for (FastForwardRewardState& row : _rewardSettings) RefreshRow(row);
    _costLabel->SetText(TMPTags::GetCostString(_cost, _costType));
    UpdateBuyButton();
}

void FastForwrardBox::UpdateBuyButton() {
    // Cash rows count too: an unpowered town earns nothing in an hour, and the price would buy 0.
    bool sellsNothing = AnyOf(_rewardSettings, [](const FastForwardRewardState& row) { return !(AmountOf(row) > 0); });
    // One empty row blocks the whole box: with 500 cash in one row and 0 research in another, the
    // button stays off. The location is tested too, since a balance change during a switch also
    // leads here and must not turn the button on again.
    _buyButton->SetInteractable(LocationsManager::Instance()->ActiveLocation && !sellsNothing &&
                                GameManager::Instance()->IsPurchasePossible(_costType, _cost));
}

void FastForwrardBox::OnBuyClick() {
    // A click that was on its way when the location went pays for nothing.
    if (!LocationsManager::Instance()->ActiveLocation) return;
    // A refused payment leaves the rows untouched. A successful one may trigger UpdateBuyButton
    // through the Nobels event, but that does not re-estimate, so the loop below still pays what
    // was shown.
    if (!GameManager::Instance()->AttemptPurchase(_costType, _cost)) return;
    auto fly = [this](RewardType type, BigDouble amount) {
        // A row usually carries one kind of reward, so an amount of zero sends nothing flying.
        if (amount > 0) ResourceCollectorManager::Instance()->CollectResource(&GetObject(), type, amount);
    };
    for (const FastForwardRewardState& row : _rewardSettings) {
        fly(RewardType::Money, row.ProgressionData.Cash);
        fly(RewardType::Vials, row.ProgressionData.LabProgression.ResearchPointsToCollect);
        LocationsManager::Instance()->ApplyProgression(row.ProgressionData, false);
    }
    // The payout may change what the plant can earn, so the next sale starts from new estimates.
    SetState();
    Analytics::LogEvent("fast_forward", "id", ToText(_fastForwardType));
}

} // namespace zt
