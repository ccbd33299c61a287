/*
 * Builds, saves and resizes the column of floors. Loaded records, a plain count and a fresh start
 * all go through CreateSavedSlots, which clears the old floors, fills the slots with turbines or
 * locked floors and moves the wall below the last one. Claiming a floor extension sets MaxTurbines
 * first and lets the floors follow: a rise appends locked slots, a fall rebuilds the column. The
 * location has to be set before any of this, because the slot limit is read from it.
 */
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/LockedWall.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

namespace {

// Floors go down one unit per index: slot 0 sits at y -0.4 and slot 3 at -3.4.
Vec2 SlotPosition(int index) { return {0.3f, -0.4f - static_cast<float>(index)}; }

// Sorted, distinct, and below the first floor, which is never locked.
bool AreValidLockedSlots(const std::vector<int>& slots, int slotCount) {
    // Starting at 0 makes a locked slot 0 fail the first comparison. With four slots, {2, 3}
    // passes, while {2, 2} fails as a duplicate and {2, 4} fails the final bound.
    int previous = 0;
    for (int slot : slots) {
        if (slot <= std::exchange(previous, slot)) return false;
    }
    return previous < slotCount;
}

} // namespace

int PowerPlant::BuiltSlots() const { return static_cast<int>(ActiveTurbines.size() + LockedTurbines.size()); }

int PowerPlant::SlotLimit() const { return _location->LocationAsset->PowerSourcePrototype->SlotCount(); }

bool PowerPlant::Load(std::shared_ptr<PowerPlantSavedProperties> loadedProperties) {
    if (!loadedProperties) ThrowNullReference();
    _savedProperties = std::move(loadedProperties);
    std::vector<int> lockedSlots;
    for (const auto& slot : _savedProperties->LockedTurbinesSavedProperties) lockedSlots.push_back(slot.Index);
    // The records are passed as a copy, so trimming them to the slot limit leaves the loaded list
    // as it was.
    CreateSavedSlots(_savedProperties->PowerSourceSavedProperties, std::move(lockedSlots));
    // Counted from what was really built, so floors skipped for lack of room are not included.
    MaxTurbines.Set(BuiltSlots());
    FuelManager->Load(_savedProperties->FuelSavedProperties.get());
    return true;
}

std::shared_ptr<PowerPlantSavedProperties> PowerPlant::GetSavedProperties() {
    // A plant that was never loaded has no record yet; later calls refill and return this same
    // object.
    if (!_savedProperties) _savedProperties = std::make_shared<PowerPlantSavedProperties>();
    _savedProperties->FuelSavedProperties = FuelManager->GetSavedProperties();

    // A turbine's record has no index: its place in the list says which slot it fills.
    std::vector<Ref<PowerSourceElement>> turbines = ActiveTurbines;
    // Sorts a copy, because ActiveTurbines keeps the order of purchase: turbines bought in slots
    // 0, 2, 1 must be written as 0, 1, 2.
    StableSortBy(turbines, [](const Ref<PowerSourceElement>& turbine) { return turbine->Index; });
    _savedProperties->PowerSourceSavedProperties.clear();
    for (const Ref<PowerSourceElement>& turbine : turbines)
        _savedProperties->PowerSourceSavedProperties.push_back(turbine->GetSavedProperties());

    _savedProperties->LockedTurbinesSavedProperties.clear();
    for (const Ref<LockedTurbine>& slot : LockedTurbines)
        _savedProperties->LockedTurbinesSavedProperties.push_back(slot->GetSavedProperties());
    return _savedProperties;
}

void PowerPlant::CreateTurbines(const TurbineRecords& loadedTurbinesProperties) {
    CreateSavedSlots(loadedTurbinesProperties, {});
    // Without records MaxTurbines keeps its value, so a caller that has just set it, as
    // OnFloorExtensionClaimed does, doesn't see it overwritten.
    if (!loadedTurbinesProperties.empty()) MaxTurbines.Set(BuiltSlots());
}

void PowerPlant::ResetAndCreateTurbinesByAmount(int amount) {
    // The list holds only null records, and each of them becomes a fresh turbine. An amount of
    // zero or less still gives one.
    CreateSavedSlots(TurbineRecords(std::max(amount, 1)), {});
}

void PowerPlant::CreateSavedSlots(TurbineRecords records, std::vector<int> lockedSlots) {
    ResetTurbines();
    // A null record stands for a fresh turbine, so the plant has at least one.
    if (records.empty()) records.emplace_back();
    // The check for valid slots needs ascending order, and trimming from the end then drops the
    // lowest floors first.
    std::sort(lockedSlots.begin(), lockedSlots.end());

    size_t limit = SlotLimit();
    if (size_t saved = records.size() + lockedSlots.size(); saved > limit) {
        Log::Warning(Format("The plant has room for {0} of its {1} saved floors; the rest are skipped.", limit, saved));
        // Turbines take precedence over locked slots. With a limit of 5, 4 records and 3 locked
        // slots, all 4 records stay and 1 locked slot is left.
        records.resize(std::min(records.size(), limit));
        lockedSlots.resize(limit - records.size());
    }

    int slotCount = static_cast<int>(records.size() + lockedSlots.size());
    // Placed by count, a turbine bought below a locked slot would move up into that slot's place and price on a reload.
    bool keepsPlaces = AreValidLockedSlots(lockedSlots, slotCount);
    // With two records and locked slot {1}, index 0 takes the first record, 1 is locked and 2
    // takes the second. Valid locked slots are distinct and in range, so exactly one index remains
    // for each record. If they are not valid, the turbines come first and the locked floors fill
    // the rest.
    auto record = records.begin();
    for (int index = 0; index < slotCount; ++index) {
        if (keepsPlaces ? Contains(lockedSlots, index) : record == records.end()) {
            CreateLockedTurbine(index);
        } else {
            CreateTurbine(index, *record++);
        }
    }
    PlaceLockedWall();
}

void PowerPlant::ResetTurbines() {
    ActiveTurbines.clear();
    // Both lists are emptied before the floors go, so BuiltSlots starts again from zero for the
    // rebuild.
    LockedTurbines.clear();
    // A bought floor's turbine lives inside that floor's object, so this takes it too.
    std::vector<Ref<GameObject>> floors = m_newTurbinesWrapper->Children();
    // The loop walks its own copy of the child list, so destroying a floor can't upset the
    // iteration.
    for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor) (*floor)->Destroy();
}

Ref<GameObject> PowerPlant::CreateFloor(const Prefab& prefab, int index) {
    Ref<GameObject> floor = prefab.Instantiate(m_newTurbinesWrapper);
    floor->SetName(Format("Floor{0}", index + 1));
    floor->SetPosition(SlotPosition(index));
    return floor;
}

void PowerPlant::CreateTurbine(int index, std::shared_ptr<PowerSourceSavedProperties> record) {
    Ref<PowerSourceElement> turbine =
        CreateFloor(StartingPowerSourceElementPrefab, index)->GetComponent<PowerSourceElement>();
    // Initialize has to come before Load: it sets the location and slot, and adds the turbine to
    // ActiveTurbines. A turbine without a record stops there.
    turbine->Initialize(_location, this, index);
    if (record) turbine->Load(std::move(record));
}

void PowerPlant::CreateLockedTurbine(int index) {
    CreateFloor(LockedPowerSourceElementPrefab, index)
        ->GetComponentInChildren<LockedTurbine>()
        ->Initialize(_location, this, _location->LocationAsset->PowerSourcePrototype, index);
}

// An event's next play starts fresh with the Crank Tech that was fortified in the last; without its floors the plant
// kept one turbine and read that all were claimed.
void PowerPlant::CreateFreshTurbines() {
    CreateTurbines();
    for (const Ref<ILocalUpgrade>& upgrade :
         InventionsManager::Instance()->GetClaimedInventions(_location->LocationAsset)) {
        if (upgrade->PlantUpgradeType() == PlantUpgrades::CrankFloorExtension) OnFloorExtensionClaimed(upgrade.Get());
    }
}

void PowerPlant::CreateLockedTurbines(int count) {
    // The next index is read afresh on each pass, so this relies on the new slot having joined
    // LockedTurbines by then.
    for (int i = 0; i < count; ++i) CreateLockedTurbine(BuiltSlots());
    PlaceLockedWall();
    MaxTurbines.Set(BuiltSlots());
}

// The count of built slots is also the first free index: with three floors at 0 to 2, the wall
// goes to the position of slot 3.
void PowerPlant::PlaceLockedWall() { m_lockedWall->GetObject().SetPosition(SlotPosition(BuiltSlots())); }

void PowerPlant::OnFloorExtensionClaimed(IUpgrade* upgrade) {
    auto* extension = dynamic_cast<ILocalUpgrade*>(upgrade);
    if (!extension) return;
    int previous = MaxTurbines.Value();
    // The reward counts floors beyond the first. With a limit of 5, a reward of 0 gives 1 slot, 2
    // gives 3, and 7 is cut to 4 and gives 5.
    int slots = Clamp(ToInt(extension->GetReward(_location->LocationAsset).ToDouble()), 0, SlotLimit() - 1) + 1;
    if (slots == previous) return;

    // Set before the floors change, because GrowShortly reads its target from here after its wait.
    MaxTurbines.Set(slots);
    if (!extension->IsClaimed(_location->LocationAsset)) {
        CreateTurbines();
    } else if (slots > previous) {
        StartRoutine(GrowShortly());
    } else {
        // A fall discards the present turbines and builds fresh ones, none of them locked.
        ResetAndCreateTurbinesByAmount(slots);
    }
}

// One slot for each level gained: with one for a rise of several, the others would be lost at the next reload.
Task<> PowerPlant::GrowShortly() {
    co_await Seconds(0.01);
    // The difference is taken after the wait. If two claims raise the target to 3 and then 5 while
    // 2 floors stand, the first routine adds 3 and the second finds nothing left to add.
    CreateLockedTurbines(MaxTurbines.Value() - BuiltSlots());
}

void PowerPlant::OnTurbineUnlocked(LockedTurbine* slot) {
    // Leaves the list before its object is destroyed, so saving doesn't meet a dead slot.
    RemoveFirst(LockedTurbines, slot);
    slot->GetObject().Destroy();
}

} // namespace zt
