/*
 * Works out how many auto-buyer bottles the active location may use and announces the result. It
 * follows one location at a time, listening to that location's auto-buy amount and to the
 * auto-buyer upgrades, and recalculates everything on each change. The active location's amount is
 * read live, the others' from their saved properties.
 */
#include "game/plant/GlobalFuelManager.h"

#include "game/core/ServicesBootstrapper.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerPlantSavedProperties.h"

namespace zt {

namespace {

constexpr PlantUpgrades AUTO_BUYER = PlantUpgrades::AutoCrankJuiceBuyer;

int GrantOf(UpgradeScope scope, const LocationAsset* location) {
    return ToInt(InventionsManager::Instance()->GetPlantUpgradeReward(AUTO_BUYER, scope, location).ToDouble());
}

int SavedAmountOf(const LocationSavedProperties& location) {
    const auto& plant = location.PowerPlantSavedProperties;
    // A location with no saved plant or fuel counts as buying nothing.
    return plant && plant->FuelSavedProperties ? plant->FuelSavedProperties->AutoBuyAmount : 0;
}

} // namespace

void GlobalFuelManager::Start() { StartRoutine(InitializeAfterBoot()); }

Task<> GlobalFuelManager::InitializeAfterBoot() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    Ref<LocationsManager> locations = LocationsManager::Instance();
    InventionsManager::Instance()->SubscribeToPlantUpgrades(AUTO_BUYER, this, &GlobalFuelManager::UpdateAutoJuiceData);
    locations->ActiveLocationChanged.Subscribe(this, &GlobalFuelManager::SetCurrentLocation);
    // Handles the location that is already active when boot completes.
    SetCurrentLocation(locations->ActiveLocation);
}

void GlobalFuelManager::SetCurrentLocation(Location* location) {
    // Must come before _currentFuel is replaced, or the location left behind would go on
    // triggering updates.
    if (_currentFuel) _currentFuel->AutoBuyAmount.ChangedWithVariables.Unsubscribe(this);
    _currentLocation = location;
    _currentFuel = location ? location->PowerPlant->FuelManager : nullptr;
    if (_currentFuel)
        _currentFuel->AutoBuyAmount.ChangedWithVariables.Subscribe(this, &GlobalFuelManager::UpdateAutoJuiceData);
    UpdateAutoJuiceData();
}

void GlobalFuelManager::UpdateAutoJuiceData() {
    // Between two locations there is nobody to share out for.
    if (!_currentLocation || !_currentFuel) return;
    Ref<LocationsManager> locations = LocationsManager::Instance();
    const LocationAsset* here = _currentLocation->LocationAsset;
    GlobalAutoJuiceData data;
    data.MaxBottles = GrantOf(UpgradeScope::Global, here) + GrantOf(UpgradeScope::Local, here);

    if (!here->Excludes(AUTO_BUYER)) {
        for (const auto& saved : locations->GetAllLocationsSavedProperties()) {
            // The active location's saved amount may lag behind the live one, which is filled in
            // after the loop.
            if (saved->ID == here->ID) continue;
            const LocationAsset* other = locations->GetLocationAssetByID(saved->ID);
            if (other->Excludes(AUTO_BUYER)) continue;
            int amount = data.AllocationByLocation[saved->ID] = SavedAmountOf(*saved);
            // Others draw on the shared pool only beyond their own grant. With 10 global and 2
            // local here the start is 12; another location buying 5 on a grant of 3 takes 2,
            // leaving 10. One buying 2 on a grant of 3 takes 0, and its spare bottle isn't lent
            // out.
            data.MaxBottles -= std::max(amount - GrantOf(UpgradeScope::Local, other), 0);
        }
    }
    data.AllocatedJuiceAmount = data.AllocationByLocation[here->ID] = _currentFuel->AutoBuyAmount.Value();
    data.UnallocatedJuiceAmount = data.MaxBottles - data.AllocatedJuiceAmount;

    _autoJuiceData = data;
    // Set only once real data exists, so CanAutoAmountChange refuses until then.
    _isInitialized = true;
    CrankJuiceDataChanged.Raise(data);
}

bool GlobalFuelManager::CanAutoAmountChange(int change, const Location* location) const {
    if (!_isInitialized) {
        Log::Warning("GlobalFuelManager is called before being initialized.");
        return false;
    }
    // A raise needs that many bottles unallocated; any other change needs the given location to
    // have some allocated.
    if (change >= 1) return _autoJuiceData.UnallocatedJuiceAmount >= change;
    return _autoJuiceData.AllocationByLocation.GetOr(location->ID()) > 0;
}

} // namespace zt
