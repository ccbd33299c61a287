/*
 * Waits for the active location, then ties two buttons to its FactoryManager, one paying with
 * Nobels and one with an advert, and redraws the price when the spawner reports a change.
 */
#include "game/inventory/ui/FactoryResetManualSpawnCostMenuItem.h"

#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/FactoryManager.h"
#include "game/shop/ui/WatchAdButton.h"

namespace zt {

void FactoryResetManualSpawnCostMenuItem::Describe(Fields& fields) {
    FIELDS(_resourceType, _resetCostLabel, _resetButton, _watchAdButton);
}

void FactoryResetManualSpawnCostMenuItem::Start() { StartRoutine(Bind()); }

Task<> FactoryResetManualSpawnCostMenuItem::Bind() {
    Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _factoryManager = location->GetSaveable<FactoryManager>();
    _factoryManager->SubscribeToSpawner(_resourceType, this, &FactoryResetManualSpawnCostMenuItem::UpdateState);
    // The handlers ask for the reset and draw nothing themselves; a new cost shows when the
    // spawner subscription calls UpdateState.
    _resetButton->Clicked.Subscribe(this, [this] { _factoryManager->AttemptResetWithNobels(_resourceType); });
    _watchAdButton->Initialize(AdPlacement::FactorySpawnCostReset, ToText(_resourceType) + "_reset_spawn_cost");
    _watchAdButton->RewardTrigger.Subscribe(this, [this] { _factoryManager->AttemptResetWithAds(_resourceType); });
    // The first draw must wait until here, as UpdateState reads _factoryManager.
    UpdateState();
}

void FactoryResetManualSpawnCostMenuItem::UpdateState() {
    const BigDouble cost = _factoryManager->GetSpawnResetCost(_resourceType);
    _resetCostLabel->SetText(TMPTags::GetCostString(cost, RequirementType::Nobels));
    _resetButton->SetInteractable(GameManager::Instance()->IsPurchasePossible(RequirementType::Nobels, cost));
}

} // namespace zt
