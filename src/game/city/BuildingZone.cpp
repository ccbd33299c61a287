/*
 * Keeps one neighbourhood's houses, plots, level and lock, and answers questions about its load,
 * room and income. Awake finds the plots, Initialize copies the settings and hooks up events, and
 * Load then restores a save by asking the consumer manager to rebuild the houses. New houses enter
 * through the two Create methods, which append to Buildings, so that list is in building order.
 * Changes of the lock go through IsUnlocked, whose listener refreshes the sign and tells the rest
 * of the game.
 */
#include "game/city/BuildingZone.h"

#include "engine/tween/Animator.h"
#include "game/city/Building.h"
#include "game/city/ConsumerManager.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/Location.h"

namespace zt {

void BuildingZone::Describe(Fields& fields) {
    FIELDS(Layer, StartingLevel, m_lockedSpriteObjects, _lockedSpriteTextLabel, m_animator);
}

bool BuildingZone::Equals(const BuildingZone* other) const {
    if (other == this) return true;
    // Two objects count as the same zone when both the location and the zone number agree. A zone
    // without a location equals nothing but itself.
    return other && _location && other->_location && other->_location->ID() == _location->ID() && other->Id == Id;
}

// Built from the same two numbers that Equals compares, so equal zones share a hash: zone 2 of
// location 1 gives 2 ^ 397 = 399. The location must be set by Initialize first.
int BuildingZone::GetHashCode() const { return Id ^ (_location->ID() * 397); }

void BuildingZone::Awake() {
    // The order found here is the order in which plots are filled, as GetNextEmptyStaticContainer
    // takes the first free one.
    StaticBuildingContainers = GetObject().GetComponentsInChildren<BuildingContainer>();
    Level.Reset(StartingLevel);
}

void BuildingZone::Initialize(Location* location, ConsumerManager* consumerManager,
                              const ConsumerZoneSettings& settings) {
    _location = location;
    _consumerManager = consumerManager;
    _consumerZoneSettings = settings;
    Id = settings.ID;
    StartsUnlocked = settings.StartsUnlocked;
    MaxDynamicConsumers = settings.MaxDynamicConsumers;
    _baseCost = settings.BaseCost;
    _baseCostType = settings.BaseCostType;
    // One entry for each upgrade, so its size is also the highest level that upgrades can reach.
    _upgradeInventionRequirements = settings.RequiredInventionsPerLevel;
    IsUnlocked.Reset(StartsUnlocked);
    IsUnlocked.Changed.Subscribe(this, &BuildingZone::OnUnlockedChanged);
    consumerManager->ExpansionAttemptFailed.Subscribe(this, &BuildingZone::OnExpansionAttemptFailed);
    SetState();
}

void BuildingZone::Load(const BuildingZoneSavedProperties& savedProperties) {
    IsUnlocked.Reset(savedProperties.IsUnlocked);
    // A save may hold a level that the settings no longer offer: with three upgrades and a
    // starting level of 0, a saved 5 becomes 3. A starting level above the upgrade count stays
    // allowed. Initialize must have run, since it supplies the upgrade list. The level comes
    // before the houses because GetBuildingSize is derived from it.
    Level.Reset(Clamp(savedProperties.Level, 0, std::max(StartingLevel, UpgradeCount())));
    _consumerManager->LoadConsumers(this, savedProperties.Consumers);
    SetState();
}

BuildingZoneSavedProperties BuildingZone::GetSavedProperties() const {
    BuildingZoneSavedProperties saved{Id, Level.Value(), IsUnlocked.Value(), {}};
    // A zone with no entry in the manager's map is saved without houses. Of each house just the
    // prototype's UID is kept, in list order, and LoadConsumers rebuilds from that.
    if (const auto* houses = _consumerManager->GetBuildingsByZone(this)) {
        for (const Ref<Building>& house : *houses) {
            if (house) saved.Consumers.push_back({house->GetConsumerPrototype()->UID});
        }
    }
    return saved;
}

void BuildingZone::Clear() {
    for (const Ref<BuildingContainer>& container : StaticBuildingContainers) {
        // The plot forgets its house before the house is destroyed, so it counts as empty again.
        container->Building = nullptr;
        container->ShowDecorators(false);
    }
    // The exchange empties Buildings first, so that nothing reached while a house is destroyed can
    // find it in the zone or disturb this loop.
    for (const Ref<Building>& house : std::exchange(Buildings, {})) {
        if (house) house->GetObject().Destroy();
    }
    IsUnlocked.Set(StartsUnlocked);
    Level.Set(StartingLevel);
    // Needed here because OnUnlockedChanged ignores a zone that becomes locked, and the sign must
    // come back.
    SetState();
    ZoneReset.Raise(this);
}

void BuildingZone::OnUnlockedChanged(bool isUnlocked) {
    if (!isUnlocked) return;
    SetState();
    if (m_animator) m_animator->SetBool("PurchaseAvailable", false);
    ZoneUnlocked.Raise(this);
}

void BuildingZone::OnExpansionAttemptFailed() {
    if (m_animator) m_animator->SetTrigger("FailedExpansionAttempt");
}

void BuildingZone::SetState() {
    m_lockedSpriteObjects->SetActive(!IsUnlocked.Value());
    // The label is part of the locked look, so its text is refreshed just for a locked zone.
    if (!IsUnlocked.Value() && _lockedSpriteTextLabel) _lockedSpriteTextLabel->SetText(GetNumberedName());
}

std::string BuildingZone::GetName() const {
    return _consumerZoneSettings.Name.empty() ? GetNumberedName() : _consumerZoneSettings.Name;
}

// Ids start at 0 but players count from 1: Id 0 reads "Zone 1".
std::string BuildingZone::GetNumberedName() const { return Format("Zone {0}", Id + 1); }

int BuildingZone::GetMaximumCapacity() const {
    // The tower has no plots, so its limit comes from the settings; elsewhere the number of plots
    // found by Awake is the limit.
    return _consumerManager->IsDynamicConsumerLayout() ? MaxDynamicConsumers
                                                       : static_cast<int>(StaticBuildingContainers.size());
}

BuildingZone::PlotOccupancy BuildingZone::GetPlotOccupancy() const { return {HouseCount(), GetMaximumCapacity()}; }

bool BuildingZone::IsFull() const { return HouseCount() >= GetMaximumCapacity(); }

bool BuildingZone::IsLastBuilding(const Building* building) const {
    // The newest house is at the back, since both Create methods append.
    return !Buildings.empty() && Buildings.back() == building;
}

const std::vector<Ref<ConsumerPrototype>>& BuildingZone::GetAvailablePrototypes() const {
    return _consumerZoneSettings.StartingAvailablePrototypes;
}

Ref<ConsumerPrototype> BuildingZone::GetPrototype(ConsumerType type) const {
    // The first match in the settings' order wins; a type that isn't offered gives an empty
    // reference.
    auto* found = FindIf(GetAvailablePrototypes(), [&](const auto& kind) { return kind->ConsumerType == type; });
    return found ? *found : Ref<ConsumerPrototype>();
}

int BuildingZone::GetNumberOfConsumersByType(ConsumerType type) const {
    // Empty references are skipped here, though HouseCount, and so IsFull, still counts them.
    return CountIf(Buildings, [&](const auto& house) { return house && house->GetConsumerType() == type; });
}

int BuildingZone::GetNumberOfConsumersByPrototype(const ConsumerPrototype* prototype) const {
    return CountIf(Buildings, [&](const auto& house) { return house && house->GetConsumerPrototype() == prototype; });
}

OrderedMap<ConsumerPrototype*, int> BuildingZone::GetConsumersByPrototypeAndCount() const {
    OrderedMap<ConsumerPrototype*, int> counts;
    for (const Ref<Building>& house : Buildings) {
        if (house) ++counts[house->GetConsumerPrototype()];
    }
    return counts;
}

float BuildingZone::GetCurrentZoneLoad() const {
    float load = 0;
    for (const Ref<Building>& house : Buildings) {
        if (house) load += _consumerManager->GetConsumerLoad(house->GetConsumerPrototype(), Level.Value());
    }
    // Appliances that serve the whole town belong to no single zone, so their load is left out of
    // this sum.
    if (_consumerManager->HasTownWideAppliances()) return load;
    return load + _consumerManager->GetAppliancesEffectiveLoadForZone(this, false);
}

int BuildingZone::GetCurrentZoneHouseholds() const {
    int households = 0;
    // Each floor is one household: three houses of two floors make 6.
    for (const Ref<Building>& house : Buildings) households += house ? house->Floors() : 0;
    return households;
}

BigDouble BuildingZone::GetZoneRevenuePerTick() const {
    return Location::GetCashEarningPerTickPerLoad(GetCurrentZoneLoad());
}

EmptySlot BuildingZone::GetNextEmptyStaticContainer() const {
    auto* empty = FindIf(StaticBuildingContainers, [](const auto& container) { return !container->Building; });
    // With each plot taken the result is an empty slot, which tests false. The cast is needed
    // because the slot hands out a zone that can be changed, while this search changes nothing.
    return empty ? EmptySlot{*empty, Layer, GetBuildingSize(), const_cast<BuildingZone*>(this)} : EmptySlot();
}

Vec2 BuildingZone::GetNextDynamicHousePosition() const {
    float height = 0;
    // Houses are stacked upwards from the zone's origin: heights of 2 and 3 put the next one at 5.
    for (const Ref<Building>& house : Buildings) height += house->GetSpriteSize().y;
    return {0, height};
}

Ref<Building> BuildingZone::CreateNewDynamicHouse(const Prefab& housePrefab, ConsumerPrototype* prototype) {
    int index = HouseCount();
    Ref<GameObject> object = housePrefab.Instantiate(&GetObject());
    // The position is read before the house joins Buildings; afterwards its own height would be
    // added to the stack beneath it.
    object->SetLocalPosition(GetNextDynamicHousePosition());
    object->SetName(Format("Building {0}", index));
    Ref<Building> house = object->GetComponent<Building>();
    // The house is already in the list when it is initialized, so its index is taken beforehand,
    // at the top.
    Buildings.push_back(house);
    house->Initialize(_location, this, prototype, index, 0, 0);
    return house;
}

Ref<Building> BuildingZone::CreateNewFixedHouse(const Prefab& housePrefab, BuildingContainer* container,
                                                ConsumerPrototype* prototype, int layer) {
    Ref<Building> house = housePrefab.Instantiate(&container->GetObject())->GetComponent<Building>();
    container->Building = house;
    // The plot's own kind beats the one asked for, so callers should read the prototype from the
    // returned house.
    if (container->OverridingPrototype) prototype = container->OverridingPrototype;
    // HouseCount is still the count without this house, which makes it the new house's index.
    house->Initialize(_location, this, prototype, HouseCount(), layer, container->OrderInLayer);
    container->ShowDecorators(true);
    Buildings.push_back(house);
    return house;
}

} // namespace zt
