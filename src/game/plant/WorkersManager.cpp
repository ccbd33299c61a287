/*
 * Hires, loads, upgrades and resets the muscles, kept in lists by location ID, and works out their
 * endurance, spin boost and upgrade prices. InitializeAndLoadAssets has to run before Load, which
 * finds each record's prototype through the lookup filled there. The active location arrives by
 * event and decides which muscles are refreshed when boosts change and which ones SpendEndurance
 * touches. The saved records are brought up to date only when GetSavedProperties is called.
 */
#include "game/plant/WorkersManager.h"

#include "base/Guid.h"
#include "base/Random.h"
#include "game/city/ConsumerManager.h"
#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/plant/HiredMuscle.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerSourceElement.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/plant/config/MusclePrototype.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

namespace {

// The boosts that feed ApplyBoosts; a change to either one means that the active muscles' rewards
// must be worked out again.
constexpr BoostAttribute MUSCLE_BOOSTS[] = {BoostAttribute::Endurance, BoostAttribute::SpinBoost};

} // namespace

void WorkersManager::Describe(Fields& fields) { FIELDS(MusclePrototypes); }

void WorkersManager::InitializeAndLoadAssets() {
    _hiredWorkersByLocation.clear();
    _savedProperties = std::make_shared<WorkersManagerSavedProperties>();
    for (const Ref<MusclePrototype>& prototype : MusclePrototypes)
        _musclePrototypesByUID.Add(prototype->UID, prototype);
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &WorkersManager::OnActiveLocationChanged);
}

// Undoes the subscriptions of InitializeAndLoadAssets and OnActiveLocationChanged. Clearing the
// flag lets a later change of location subscribe to the boosts again.
void WorkersManager::Dispose() {
    for (BoostAttribute attribute : MUSCLE_BOOSTS)
        UpgradesNotificationService::Instance()->UnsubscribeFromBoostAttribute(attribute, this);
    LocationsManager::Instance()->ActiveLocationChanged.Unsubscribe(this);
    _hearsBoosts = false;
}

void WorkersManager::OnActiveLocationChanged(Location* location) {
    // The exchange returns the old flag and sets it, so the boosts are subscribed to on the first
    // change of location and not once more on each later one.
    if (!std::exchange(_hearsBoosts, true)) {
        for (BoostAttribute attribute : MUSCLE_BOOSTS) {
            UpgradesNotificationService::Instance()->SubscribeToBoostAttribute(
                attribute, this, &WorkersManager::UpdateActiveMusclesRewards);
        }
    }
    // Set before the loop, because ActiveMuscles and ApplyBoosts both read it.
    _activeLocation = location;
    for (const auto& muscle : ActiveMuscles()) muscle->UpdateState();
}

void WorkersManager::UpdateActiveMusclesRewards() {
    for (const auto& muscle : ActiveMuscles()) muscle->UpdateRewards();
}

// Returns a copy of the list, so a caller's loop keeps its muscles alive and stays valid if the
// list itself changes meanwhile. With no active location it is empty.
WorkersManager::Muscles WorkersManager::ActiveMuscles() const {
    return _activeLocation ? _hiredWorkersByLocation.GetOr(_activeLocation->ID()) : Muscles();
}

std::vector<Ref<IWorker>> WorkersManager::GetWorkersByLocation(int locationID) const {
    std::vector<Ref<IWorker>> workers;
    for (const auto& muscle : _hiredWorkersByLocation.GetOr(locationID)) workers.push_back(muscle.get());
    return workers;
}

// Compares the assigned turbine, not the position in the list, since muscles are listed in the
// order they were added. A turbine without a muscle gives null.
Ref<IWorker> WorkersManager::GetWorkerByTurbineIndex(const LocationAsset* location, int turbineIndex) const {
    for (const auto& muscle : _hiredWorkersByLocation.GetOr(location->ID)) {
        if (muscle->TurbineIndex() == turbineIndex) return muscle.get();
    }
    return nullptr;
}

// Searches all locations, as the ID doesn't tell which one the muscle belongs to. LoadMuscle
// relies on this to find duplicates across locations.
Ref<ICharacter> WorkersManager::GetWorkerByID(const std::string& id) const {
    for (const auto& [locationID, muscles] : _hiredWorkersByLocation) {
        if (auto* match = FindIf(muscles, [&](const auto& muscle) { return muscle->ID() == id; })) return match->get();
    }
    return nullptr;
}

Ref<MusclePrototype> WorkersManager::GetMusclePrototypeByUID(const std::string& uid) const {
    return _musclePrototypesByUID.GetOr(uid);
}

int WorkersManager::GetLevelsPerTier(const LocationAsset* location) const {
    return location->WorkerSettings->LevelsPerTier;
}

// The base shrinks with the turbine's index, while the upgrade part grows with the level and again
// with the tier. With base 60, loss 0.1, upgrade 2, 10 levels per tier and turbine 2, level 9
// gives 60 * 0.8 + 2 * 8 * 1 = 64, and level 10 gives 48 + 2 * 9 * 2 = 84, before boosts.
float WorkersManager::GetMaxMuscleEndurance(const LocationAsset* location, ICharacter* muscle, int turbineIndex,
                                            int level) const {
    const MusclesConfig& config = *location->WorkerSettings;
    // Integer division, so the factor steps up by one whenever the level reaches a multiple of
    // LevelsPerTier, which must not be 0.
    int growth = level / config.LevelsPerTier + 1;
    float base = config.BaseEndurance * (1 - config.BaseEnduranceMultiplier * static_cast<float>(turbineIndex)) +
                 config.EnduranceUpgradeMultiplier * static_cast<float>(level - 1) * static_cast<float>(growth);
    return ApplyBoosts(base, BoostAttribute::Endurance, location, muscle);
}

// Grows by the same amount with each level: level 1 has just the base, as the multiplier counts
// the levels above it.
float WorkersManager::GetSpinBoost(const LocationAsset* location, ICharacter* muscle, int level) const {
    const MusclesConfig& config = *location->WorkerSettings;
    float base = config.BaseSpinBoost + config.SpinBoostLevelMultiplier * static_cast<float>(level - 1);
    return ApplyBoosts(base, BoostAttribute::SpinBoost, location, muscle);
}

// Passes the value through three boosts in turn, each applied to the result of the one before:
// consumers, equipped items, then inventions. Without an active power plant the consumers' part is
// left out with a warning and the other two still apply.
float WorkersManager::ApplyBoosts(float base, BoostAttribute attribute, const LocationAsset* location,
                                  ICharacter* muscle) const {
    BigDouble value = base;
    if (_activeLocation && _activeLocation->PowerPlant) {
        value = _activeLocation->PowerPlant->ConsumerManager->GetConsumerBoostByAttribute(attribute).ApplyBoost(value);
    } else {
        Log::Warning(attribute == BoostAttribute::Endurance ? "Endurance Set without ConsumerManager!"
                                                            : "SpinBoost Set without ConsumerManager!");
    }
    value = InventoryManager::Instance()->GetTotalEquippedItemsBoostValue(muscle, attribute).ApplyBoost(value);

    const SkinSettings& skin = muscle->GetSkinSettings();
    InventionsManager::Tags tags;
    // Tags stay empty for a skin without an inventory item.
    if (skin.InventoryItem) tags = skin.InventoryItem->Tags;
    return InventionsManager::Instance()
        ->GetBoostSummaryByAttribute(UpgradeScope::Either, attribute, location, tags)
        .ApplyBoost(value)
        .ToFloat();
}

// Builds the record first, then the muscle around it. Nothing is charged here, and the level stays
// at the record's default of 1.
Ref<IWorker> WorkersManager::HireWorker(LocationAsset* location, const PowerSourceElement* turbine) {
    Ref<MusclePrototype> prototype = Chance().Pick(location->WorkerSettings->MusclesProtypes);
    auto record = std::make_shared<MuscleSavedProperties>();
    record->LocationID = location->ID;
    record->UID = NewGuid(Chance());
    record->PrototypeUID = prototype->UID;
    record->AssignedTurbineIndex = turbine->Index;
    record->Name = prototype->GetRandomGivenName() + " Lever";

    auto muscle = std::make_shared<HiredMuscle>(this, location, prototype, record);
    // Has to come before MaxEndurance is read for the record, so that a new muscle starts out with
    // its full, boosted endurance.
    muscle->UpdateRewards();
    record->CurrentEndurance = muscle->MaxEndurance();
    _hiredWorkersByLocation[location->ID].push_back(muscle);
    // Raised once the muscle is in the list, so listeners can already look it up.
    WorkerHired.Raise(turbine->Index, muscle.get());
    return muscle.get();
}

ZTCost WorkersManager::GetWorkerUpgradeCost(const LocationAsset* location, const IWorker* worker) const {
    // At the top level there is no price: the amount is NaN, so callers must not do arithmetic
    // with it or show it as a number.
    if (worker->Level() >= location->WorkerSettings->MaxLevel) return {BigDouble::NaN(), RequirementType::Prestige};
    const ElementProperties& slot =
        At(location->PowerSourcePrototype->ElementProperties, worker->GetSavedProperties()->AssignedTurbineIndex);
    // Level 1 pays the base cost. With base 100 and exponent base 1.5, level 4 pays 100 * 1.5^3 =
    // 337.5, rounded up to 338.
    BigDouble cost = slot.BaseMuscleUpgradeCost * BigDouble::Pow(slot.MuscleUpgradeCostExpBase, worker->Level() - 1);
    return {BigDouble::Ceiling(cost), slot.UpgradeCostType};
}

// The level rises only after the purchase has gone through; a refused one leaves the worker as it
// was. The worker must be a HiredMuscle, since the reference cast throws for any other type.
bool WorkersManager::AttemptUpgradeWorker(const LocationAsset* location, IWorker* worker) {
    ZTCost cost = GetWorkerUpgradeCost(location, worker);
    if (!GameManager::Instance()->AttemptPurchase(cost.CostType, cost.Amount)) return false;
    dynamic_cast<HiredMuscle&>(*worker).Upgrade();
    return true;
}

// Takes either fuel or an auto-buyer amount as the number of muscles served, and does nothing if
// both are positive or the amount is negative. The served ones are the last in the list; those
// before them drop to 0. With 5 muscles and 2 served, the first 3 are emptied; with 5 or more
// served, none is.
void WorkersManager::SpendEndurance(BigDouble fuel, int autoBuyerAmount) {
    if (autoBuyerAmount < 0 || (fuel > 0 && autoBuyerAmount > 0)) return;
    Muscles muscles = ActiveMuscles();
    int served = fuel > 0 ? ToInt(fuel.ToDouble()) : autoBuyerAmount;
    for (int i = 0; i < static_cast<int>(muscles.size()) - served; ++i) muscles[i]->SetCurrentEndurance(0);
}

// Does nothing for a location without a list, or when the settings are null or spare the muscles.
// The emptied list stays in the map on purpose of saving: GetSavedProperties then clears that
// location's records too.
void WorkersManager::PrestigeReset(const LocationAsset* location, const PrestigeResetSettings* resetSettings) {
    Muscles* muscles = _hiredWorkersByLocation.Find(location->ID);
    if (!muscles || !resetSettings || !resetSettings->ShouldReset(ResettableType::Muscles)) return;
    while (!muscles->empty()) {
        // Items come off while the muscle still exists, because pop_back may release its last
        // owner.
        InventoryManager::Instance()->UnequipItems(muscles->back().get());
        muscles->pop_back();
        WorkerHired.Raise(static_cast<int>(muscles->size()), nullptr);
    }
}

// Rebuilds the records of each location that has a list. Others, such as an unknown location that
// Load skipped, keep the records they were loaded with, so saving doesn't drop them.
std::shared_ptr<IWorkersSavedProperties> WorkersManager::GetSavedProperties() {
    for (const auto& [locationID, muscles] : _hiredWorkersByLocation) {
        auto& records = _savedProperties->WorkersByLocations[locationID];
        records.clear();
        for (const auto& muscle : muscles) records.push_back(muscle->GetSavedProperties());
    }
    return _savedProperties;
}

// Replaces all hired muscles with those of the given records and keeps the object for later saves.
// The old lists are cleared first, or reloading the same records would make them count as
// duplicates.
void WorkersManager::Load(std::shared_ptr<IWorkersSavedProperties> savedProperties) {
    if (!savedProperties) ThrowNullReference();
    _hiredWorkersByLocation.clear();
    _savedProperties = std::move(savedProperties);
    const auto& locations = LocationsManager::Instance()->GetAllActiveLocationAssets();
    for (const auto& [locationID, records] : _savedProperties->WorkersByLocations) {
        auto* location = FindIf(locations, [&](const Ref<LocationAsset>& asset) { return asset->ID == locationID; });
        if (!location) {
            Log::Warning(Format("Skipped the muscles of the unknown location {0}.", locationID));
            continue;
        }
        for (const auto& record : records)
            LoadMuscle(*location, std::dynamic_pointer_cast<MuscleSavedProperties>(record));
    }
}

// Adds one muscle, or skips its record so that a bad one doesn't stop the rest from loading. Null
// stands for an empty entry or one that is not a MuscleSavedProperties.
void WorkersManager::LoadMuscle(LocationAsset* location, std::shared_ptr<MuscleSavedProperties> record) {
    if (record && GetWorkerByID(record->UID)) {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error(ErrorKind::InvalidOperation, "Attempt to add a duplicate worker " + record->UID));
        return;
    }
    // The index must lie within the slots, as GetWorkerUpgradeCost uses it to pick the slot's
    // prices.
    if (!record || record->AssignedTurbineIndex < 0 ||
        record->AssignedTurbineIndex >= location->PowerSourcePrototype->SlotCount()) {
        Log::Warning(Format("Skipped a muscle of location {0} that has no turbine to sit at.", location->ID));
        return;
    }

    const MusclesConfig& config = *location->WorkerSettings;
    Ref<MusclePrototype> prototype = GetMusclePrototypeByUID(record->PrototypeUID);
    // A prototype that can't be found is replaced by the location's first, so the muscle and its
    // level are kept.
    if (!prototype) prototype = At(config.MusclesProtypes, 0);
    // Repairs the record itself: with a MaxLevel of 50, a level of 0 becomes 1 and 80 becomes 50.
    record->Level = Clamp(record->Level, 1, config.MaxLevel);
    // NaN and infinity fail the finite check and count as empty, like negative values.
    if (!std::isfinite(record->CurrentEndurance) || record->CurrentEndurance < 0) record->CurrentEndurance = 0;
    _hiredWorkersByLocation[location->ID].push_back(
        std::make_shared<HiredMuscle>(this, location, prototype, std::move(record)));
}

} // namespace zt
