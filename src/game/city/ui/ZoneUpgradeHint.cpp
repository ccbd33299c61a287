/*
 * Checks on every frame whether the zone can be upgraded, and refreshes the price for as long as
 * it can.
 */
#include "game/city/ui/ZoneUpgradeHint.h"

#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"

namespace zt {

void ZoneUpgradeHint::Describe(Fields& fields) { FIELDS(_zone, _control, _icon, _costLabel); }

void ZoneUpgradeHint::LateUpdate() {
    // A zone without houses may not have been initialized yet.
    bool isPossible = !_zone->Buildings.empty() && _zone->IsUpgradePossible();
    if (isPossible) {
        ZTCost cost = _zone->GetNextLevelCost();
        const CostUISettings* currency = GameManager::Instance()->UISettings->GetCostUIsettings(cost.CostType);
        _icon->SetSprite(currency ? currency->Sprite : Sprite());
        _costLabel->SetText(cost.Amount.ToString());
    }
    // The control's own active flag remembers the last state, so the houses are told only when it
    // changes. A hidden parent doesn't affect that flag, and so can't cause a change on every
    // frame.
    if (isPossible == _control->IsActiveSelf()) return;
    _control->SetActive(isPossible);
    for (const Ref<Building>& house : _zone->Buildings) house->SetUpgradeAvailable(isPossible);
}

} // namespace zt
