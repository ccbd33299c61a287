/*
 * Keeps the wall's message in step with the floor research and its sign out of the way of a floor
 * for sale. The text changes on upgrade events, while the sign is checked in Update against the
 * plant's list of locked turbines.
 */
#include "game/plant/LockedWall.h"

#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerPlant.h"

namespace zt {

void LockedWall::Initialize(Location* location) { StartRoutine(ShowOnceActive(location)); }

Task<> LockedWall::ShowOnceActive(Ref<Location> location) {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    // Set after the wait, which keeps Update idle until then.
    _location = location;
    InventionsManager::Instance()->SubscribeToPlantUpgrades(PlantUpgrades::CrankFloorExtension, this,
                                                            &LockedWall::UpdateState);
    UpdateState();
}

void LockedWall::UpdateState() {
    const PlantUpgradeData* floors =
        InventionsManager::Instance()->GetPlantUpgradeData(PlantUpgrades::CrankFloorExtension);
    // Missing upgrade data counts as research still to be done.
    _isComplete = floors && floors->IsMaxLevel(UpgradeScope::Either, _location->LocationAsset);
    m_requiredInventionLabel->SetText(_isComplete ? "Congrats! All Turbines Are Claimed."
                                                  : "Get another turbine by researching Crank Tech");
}

void LockedWall::Update() {
    if (!_sign || !_location || !_location->PowerPlant) return;
    bool isFloorWaiting = !_isComplete && !_location->PowerPlant->LockedTurbines.empty();
    // Equal values mean the sign is in the wrong state, so SetActive is called just on a change.
    if (_sign->IsActiveSelf() == isFloorWaiting) _sign->SetActive(!isFloorWaiting);
}

} // namespace zt
