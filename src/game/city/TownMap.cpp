/*
 * Sets up a town's zones and answers the questions that span them, such as which zone to fill
 * next, how many households there are and what load the city draws. Initialize has to come first:
 * it takes the consumer manager from the plant, then either instantiates the zones of a tower or
 * binds those already in the scene, and indexes them by id. Several queries treat the first locked
 * zone as the end of the open part, so they rely on zones being unlocked in the order of m_zones.
 * Saving, loading and clearing are handed on to each zone.
 */
#include "game/city/TownMap.h"

#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/PowerPlant.h"
#include "game/world/InteractionController.h"

namespace zt {

void TownMap::Describe(Fields& fields) { FIELDS(_towerRoot); }

void TownMap::Initialize(Location* location) {
    _location = location;
    _consumerManager = location->PowerPlant->ConsumerManager;
    if (_consumerManager->IsDynamicConsumerLayout()) {
        CreateTowerZones();
    } else {
        BindFixedZones();
    }
    // LoadZones finds zones by id, so the index is filled only after either branch has filled
    // m_zones.
    for (const Ref<BuildingZone>& zone : m_zones) m_zonesDictionary.Add(zone->Id, zone);
    InventionsManager::Instance()->SubscribeToPlantUpgrades(PlantUpgrades::UpgradeableNeighborhoods1, this,
                                                            &TownMap::OnUpgradeableZonesShowMe,
                                                            UpgradeSubscriptionEvent::ShowMe);
}

// Stacks the zones by full capacity, not by the houses that stand, so a partly empty zone keeps
// its gap and the later ones need not move. With limits of 4, 6 and 5 houses the zones start at
// heights 0, 4 * 0.45 = 1.8 and 10 * 0.45 = 4.5.
void TownMap::CreateTowerZones() {
    const LocationAsset& asset = *_location->LocationAsset;
    // Sized up front because each zone is stored at its settings' ID, while the heights follow the
    // order of the list. The IDs must therefore run from 0 without gaps or repeats, or a slot
    // would stay empty.
    m_zones.resize(asset.ConsumerZonesSettings.size());
    int housesBelow = 0;
    for (const ConsumerZoneSettings& settings : asset.ConsumerZonesSettings) {
        Ref<GameObject> object = asset.ConsumerZonePrefab.Instantiate(_towerRoot ? &*_towerRoot : &GetObject());
        object->SetLocalPosition({0, TOWER_HOUSE_HEIGHT * static_cast<float>(housesBelow)});
        object->SetName(Format("Zone{0}", settings.ID));
        Ref<BuildingZone> zone = object->GetComponent<BuildingZone>();
        zone->Initialize(_location, _consumerManager, settings);
        At(m_zones, settings.ID) = zone;
        housesBelow += settings.MaxDynamicConsumers;
    }
}

// Pairs by position: the i-th zone found gets the i-th settings entry, so the scene must hold its
// zones in the order of the settings, with no more zones than entries.
void TownMap::BindFixedZones() {
    m_zones = GetObject().GetComponentsInChildren<BuildingZone>();
    for (int i = 0; i < ZoneCount(); ++i)
        m_zones[i]->Initialize(_location, _consumerManager, At(_location->LocationAsset->ConsumerZonesSettings, i));
}

// Upgrades are made on the ManageZone page, so that page is asked for instead of the default one.
void TownMap::OnUpgradeableZonesShowMe() {
    InteractionController::Instance()->MoveToCrank();
    _consumerManager->RequestWidgetOpen(WidgetMode::ManageZone, 0);
}

std::vector<BuildingZoneSavedProperties> TownMap::GetBuildingZoneSavedProperties() const {
    std::vector<BuildingZoneSavedProperties> saved;
    for (const Ref<BuildingZone>& zone : m_zones) saved.push_back(zone->GetSavedProperties());
    return saved;
}

void TownMap::LoadZones(const std::vector<BuildingZoneSavedProperties>& savedZones) {
    for (const BuildingZoneSavedProperties& saved : savedZones) {
        // A saved id without a zone in this town is skipped, and a zone without a saved entry is
        // left as it is.
        if (Ref<BuildingZone> zone = m_zonesDictionary.GetOr(saved.Id)) zone->Load(saved);
    }
}

void TownMap::Clear() {
    for (const Ref<BuildingZone>& zone : m_zones) zone->Clear();
}

Ref<BuildingZone> TownMap::GetZoneByIndex(int id) const {
    return id >= 0 && id < ZoneCount() ? m_zones[id] : Ref<BuildingZone>();
}

Ref<BuildingZone> TownMap::GetNextLockedZone() const {
    auto* locked = FindIf(m_zones, [](const Ref<BuildingZone>& zone) { return !zone->IsUnlocked.Value(); });
    return locked ? *locked : Ref<BuildingZone>();
}

// With zones 0 and 1 open and 2 locked, this gives zone 1. When none of 4 zones is locked, the
// count stands in for the id and gives zone 3. When zone 0 is locked, the index is -1 and there is
// none.
Ref<BuildingZone> TownMap::GetLastUnlockedZone() const {
    Ref<BuildingZone> locked = GetNextLockedZone();
    return GetZoneByIndex((locked ? locked->Id : ZoneCount()) - 1);
}

Ref<BuildingZone> TownMap::GetDynamicBuildingZoneToFill() const {
    for (const Ref<BuildingZone>& zone : m_zones) {
        if (!zone->IsUnlocked.Value()) break;
        if (static_cast<int>(zone->Buildings.size()) < zone->MaxDynamicConsumers) return zone;
    }
    return {};
}

EmptySlot TownMap::GetNextEmptyStaticContainer() const {
    for (const Ref<BuildingZone>& zone : m_zones) {
        if (!zone->IsUnlocked.Value()) break;
        if (EmptySlot slot = zone->GetNextEmptyStaticContainer()) return slot;
    }
    return {};
}

// The fallback may be a full zone, so a result does not prove that there is room.
Ref<BuildingZone> TownMap::GetZoneToFill() const {
    auto* open = FindIf(m_zones, [](const auto& zone) { return zone->IsUnlocked.Value() && !zone->IsFull(); });
    return open ? *open : GetLastUnlockedZone();
}

TownMap::ZoneUpgradePrice TownMap::GetNextUpgradZonePrice() const {
    ZoneUpgradePrice best{std::numeric_limits<double>::max(), {}};
    for (const Ref<BuildingZone>& zone : m_zones) {
        BigDouble price = zone->GetNextLevelCost().Amount;
        // The comparison is strict, so of two equal prices the earlier zone stays.
        if (zone->IsUnlocked.Value() && price < best.Price) best = {price, zone};
    }
    // Without a candidate the starting maximum would pass for a real price.
    if (!best.Zone) best.Price = BigDouble::NaN();
    return best;
}

int TownMap::GetUnlockedZones() const {
    return CountIf(m_zones, [](const Ref<BuildingZone>& zone) { return zone->IsUnlocked.Value(); });
}

int TownMap::GetUnlockedContainersCount() const {
    int count = _consumerManager->MayorHouse() ? 1 : 0;
    for (const Ref<BuildingZone>& zone : m_zones) count += zone->IsUnlocked.Value() ? zone->GetMaximumCapacity() : 0;
    return count;
}

// The count starts at 1 even without any open zone, whereas GetUnlockedContainersCount adds its
// extra one only if there is a mayor's house.
int TownMap::GetHouseHolds() const {
    int count = 1;
    for (const Ref<BuildingZone>& zone : m_zones)
        count += zone->IsUnlocked.Value() ? zone->GetCurrentZoneHouseholds() : 0;
    return count;
}

BigDouble TownMap::GetCityLoad() const {
    BigDouble load;
    // The plant may ask before the city is set up.
    if (!_consumerManager) return load;
    if (Ref<Building> mayorHouse = _consumerManager->MayorHouse())
        load += _consumerManager->GetConsumerLoad(mayorHouse->GetConsumerPrototype(), 0);
    if (_consumerManager->HasTownWideAppliances()) load += _consumerManager->GetAppliancesEffectiveLoad();
    for (const Ref<BuildingZone>& zone : m_zones) {
        if (zone->IsUnlocked.Value()) load += zone->GetCurrentZoneLoad();
    }
    return load;
}

} // namespace zt
