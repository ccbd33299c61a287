/*
 * Sells one Nobel at a time for prestige points, at a price that grows with the number of
 * conversions logged so far. Opening the menu recomputes the price and its label, while a change
 * in the player's points only rechecks whether the stored price can be paid.
 */
#include "game/shop/ui/PrestigeToNobelsBox.h"

#include "game/core/Analytics.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"

namespace zt {

void PrestigeToNobelsBox::Describe(Fields& fields) {
    FIELDS(_prestigeCostLabel, _exchangeButton, _startingCost, _multiplierPerConversion);
}

void PrestigeToNobelsBox::Start() {
    _menu = GetObject().GetComponentInParent<UIMenu>();
    _menu->Opened.Subscribe(this, &PrestigeToNobelsBox::UpdatePrice);
    GameManager::Instance()->ClaimedPrestigePoints.ChangedWithoutVariables.Subscribe(this, [this] {
        if (_menu->IsOpen()) UpdateButton();
    });
    _exchangeButton->Clicked.Subscribe(this, &PrestigeToNobelsBox::OnExchangeClick);
    if (_menu->IsOpen()) UpdatePrice();
}

// With a starting cost of 100 and a multiplier of 2, three logged conversions give 100 * 2^3 =
// 800.
BigDouble PrestigeToNobelsBox::NextPrice() const {
    int conversions = GameManager::Instance()->HistoricalStats->PrestigeToNobelConversions;
    return _startingCost * BigDouble::Pow(_multiplierPerConversion, conversions);
}

void PrestigeToNobelsBox::UpdatePrice() {
    _prestigeCost = NextPrice();
    _prestigeCostLabel->SetText(_prestigeCost.ToString());
    UpdateButton();
}

void PrestigeToNobelsBox::UpdateButton() {
    _exchangeButton->SetInteractable(GameManager::Instance()->IsPrestigePurchasePossible(_prestigeCost));
}

void PrestigeToNobelsBox::OnExchangeClick() {
    Ref<GameManager> game = GameManager::Instance();
    // A failed payment leaves here, before a conversion is logged or a Nobel given.
    if (!game->AttemptPurchase(RequirementType::Prestige, NextPrice())) return;
    game->HistoricalStats->LogPrestigeToNobelConversion();
    game->IncreaseNobels(1);
    // Must follow the logging, because the next price is derived from the conversion count.
    UpdatePrice();
    Analytics::LogEvent("prestige_to_nobels_exchange",
                        {{"conversion_number", int64_t{game->HistoricalStats->PrestigeToNobelConversions}}});
}

} // namespace zt
