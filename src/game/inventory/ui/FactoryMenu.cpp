/*
 * Waits for the active location, takes its FactoryManager and then redraws two labels when the
 * chosen spawner reports a change, but only while the menu is open.
 */
#include "game/inventory/ui/FactoryMenu.h"

#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/inventory/FactoryManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"

namespace zt {

void FactoryMenu::Describe(Fields& fields) {
    FIELDS(_menu, _resourceType, _multiplierLabel, _dropPercentLabel, _scrapItemPrototype);
}

void FactoryMenu::Start() { StartRoutine(Bind()); }

Task<> FactoryMenu::Bind() {
    Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _factoryManager = location->GetSaveable<FactoryManager>();
    _factoryManager->SubscribeToSpawner(_resourceType, this, &FactoryMenu::UpdateState);
    UpdateState();
}

void FactoryMenu::UpdateState() {
    if (!_menu->IsOpen()) return;
    // Tiers count from 0, so tier 0 reads x1 and tier 3 reads x4.
    _multiplierLabel->SetText(Format("x{0}", _factoryManager->GetSpawnerTier(_resourceType) + 1));
    _dropPercentLabel->SetText(
        ToText(_factoryManager->GetTotalChanceForItem(_scrapItemPrototype, _resourceType).ToDouble(), "0.##%"));
}

} // namespace zt
