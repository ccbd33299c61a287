#pragma once

#include "engine/storage/SaveFile.h"
#include "game/saves/legacy/LegacyLocations.h"

namespace zt {

// 0.4 to 0.5: the consumers move into the town's zones, and every location but the main one is dropped.
class SaveConvertLocationsToDesertTower {
public:
    // Does the whole step. It renames types in the file, but writes no key.
    explicit SaveConvertLocationsToDesertTower(const SaveFile& file);

    // With the zones filled in order. Throws beyond the last.
    static int GetNextZoneIdByConsumerIndex(int consumerIndex);

    Legacy::V05::LocationsManagerSavedProperties LocationsManagerSavedProperties;
    BigDouble ChristmasIslandUnclaimedPrestigePoints;

private:
    static Legacy::V05::ConsumerManagerSavedProperties SpreadConsumers(
        const Legacy::V04::ConsumerManagerSavedProperties& old);

    static constexpr std::array _crankTownZoneConsumersCount{14, 14, 25, 21, 19, 19};
};

} // namespace zt
