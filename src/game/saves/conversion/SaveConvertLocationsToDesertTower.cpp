/*
 * Rebuilds the main location of a V04 save as a V05 record, and keeps the unclaimed prestige
 * points of the Christmas location. The constructor does all the work and leaves its results in
 * two public fields for the caller to save. Consumers, once a plain count, are dealt out over
 * zones of fixed size, in order, until a locked zone is met.
 */
#include "game/saves/conversion/SaveConvertLocationsToDesertTower.h"

#include "game/saves/SaveManager.h"
#include "game/saves/conversion/LegacyContent.h"

namespace zt {
namespace {

using Legacy::Required;
namespace V04 = Legacy::V04;
namespace V05 = Legacy::V05;

constexpr char CONSUMER_PROTOTYPE[] = "6b724f8323f0feb4db3264eaa49201d6";

V05::PowerPlantSavedProperties ConvertPlant(const V04::PowerPlantSavedProperties& old) {
    auto juice = std::make_shared<V05::CrankJuiceSavedProperties>();
    // The juice values sit in a base that both versions share, so assigning through it copies them
    // all.
    static_cast<Legacy::CrankJuice&>(*juice) = Required(old.FuelSavedProperties, "FuelSavedProperties");
    V05::MuscleManagerSavedProperties muscles;
    // A missing worker record gives an empty list, whereas missing juice throws.
    if (old.WorkersSavedProperties) muscles.Workers = old.WorkersSavedProperties->Workers;
    return {juice, old.PowerSourceSavedProperties, old.LockedTurbinesSavedProperties, muscles};
}

} // namespace

SaveConvertLocationsToDesertTower::SaveConvertLocationsToDesertTower(const SaveFile& file) {
    Legacy::RenameToLayout(file, V04::NAMESPACE);
    auto record = file.Load<std::shared_ptr<V04::LocationsManagerSavedProperties>>(SaveManager::LOCATION_MANAGER);
    // Without a location record both results keep their defaults.
    if (!record) return;

    for (const auto& [id, old] : record->Locations) {
        if (id == LegacyContent::CHRISTMAS_LOCATION)
            ChristmasIslandUnclaimedPrestigePoints = old.UnclaimedPrestigePoints;
        if (id != LegacyContent::MAIN_LOCATION) continue;
        LocationsManagerSavedProperties.Locations[old.ID] = {
            .ID = old.ID,
            .PowerPlantSavedProperties =
                ConvertPlant(Required(old.PowerPlantSavedProperties, "PowerPlantSavedProperties")),
            .LabSavedProperties = Required(old.LabSavedProperties, "LabSavedProperties"),
            .Consumers = SpreadConsumers(old.Consumers),
            .Money = old.Money,
            .ResearchCurrency = old.ResearchCurrency,
            .UnclaimedPrestigePoints = old.UnclaimedPrestigePoints,
            .LastSave = old.LastSave};
    }
}

V05::ConsumerManagerSavedProperties SaveConvertLocationsToDesertTower::SpreadConsumers(
    const V04::ConsumerManagerSavedProperties& old) {
    V05::ConsumerManagerSavedProperties town;
    town.BuildingZones.resize(_crankTownZoneConsumersCount.size());
    int zoneIndex = 0;
    for (const auto& zone : old.BuildingZones)
        At(town.BuildingZones, zoneIndex++) = V05::BuildingZoneSavedProperties{zone, {}};

    // One fewer than the old count, as every converted save has had.
    for (int consumerIndex = 0; consumerIndex + 1 < old.Consumers; ++consumerIndex) {
        // An old count of 16 gives indexes 0 to 14: fourteen consumers in zone 0 and one in zone
        // 1. A locked zone ends the dealing, and the consumers left over are dropped.
        auto& zone = Required(town.BuildingZones[GetNextZoneIdByConsumerIndex(consumerIndex)], "BuildingZones");
        if (!zone.IsUnlocked) break;
        zone.Consumers.push_back({CONSUMER_PROTOTYPE});
    }
    // An empty entry would read back as a locked zone 0; a zone that is left out stays as it starts.
    std::erase_if(town.BuildingZones, [](const auto& zone) { return !zone; });
    return town;
}

int SaveConvertLocationsToDesertTower::GetNextZoneIdByConsumerIndex(int consumerIndex) {
    int zone = 0, places = 0;
    for (int count : _crankTownZoneConsumersCount) {
        places += count;
        // The running totals are 14, 28, 53, 74, 93 and 112, so index 27 falls in zone 1, index 28
        // in zone 2, and index 112 throws.
        if (consumerIndex < places) return zone;
        ++zone;
    }
    throw Error(ErrorKind::InvalidOperation, "consumerIndex is likely beyond CrankTown consumer zones");
}

} // namespace zt
