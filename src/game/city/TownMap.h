#pragma once

#include "game/city/BuildingContainer.h"
#include "game/city/ConsumerManagerSavedProperties.h"

namespace zt {

class ConsumerManager;
class Location;

// The zones of a town, in the order of their ids, and the questions that concern them all.
class TownMap : public Component {
public:
    // Not a number and no zone when nothing can be upgraded.
    struct ZoneUpgradePrice {
        BigDouble Price;
        Ref<BuildingZone> Zone;
    };

    static constexpr float TOWER_HOUSE_HEIGHT = 0.45f;

    void Describe(Fields& fields) override;
    void Initialize(Location* location);
    std::vector<BuildingZoneSavedProperties> GetBuildingZoneSavedProperties() const;
    void LoadZones(const std::vector<BuildingZoneSavedProperties>& savedZones);
    void Clear();

    // Each gives none where there is no such zone.
    Ref<BuildingZone> GetZoneByIndex(int id) const;
    Ref<BuildingZone> GetNextLockedZone() const;
    // The one before the first locked zone.
    Ref<BuildingZone> GetLastUnlockedZone() const;
    // These two look no further than the first locked zone.
    Ref<BuildingZone> GetDynamicBuildingZoneToFill() const;
    EmptySlot GetNextEmptyStaticContainer() const;
    // The first unlocked zone with room, or else the last unlocked one.
    Ref<BuildingZone> GetZoneToFill() const;
    // The cheapest, whatever the currencies.
    ZoneUpgradePrice GetNextUpgradZonePrice() const;

    int ZoneCount() const { return static_cast<int>(m_zones.size()); }
    int GetUnlockedZones() const;
    // The mayor's house has one too.
    int GetUnlockedContainersCount() const;
    int GetHouseHolds() const;
    BigDouble GetCityLoad() const;

private:
    void CreateTowerZones();
    void BindFixedZones();
    void OnUpgradeableZonesShowMe();

    // The parent of a tower's zones; by default this object.
    Ref<GameObject> _towerRoot;

    Ref<Location> _location;
    Ref<ConsumerManager> _consumerManager;
    std::vector<Ref<BuildingZone>> m_zones;
    OrderedMap<int, Ref<BuildingZone>> m_zonesDictionary;
};

} // namespace zt
