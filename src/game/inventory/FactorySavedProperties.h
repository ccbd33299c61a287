/*
 * Holds what a factory saves, one spawner record for each resource, with counters that start at
 * zero.
 */
#pragma once

#include "engine/Prelude.h"
#include "game/economy/ISaveable.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

struct FactorySpawnerSavedProperties {
    void Describe(Fields& fields);

    DateTime LastManualSpawnTime;
    // Since the last reset; the exponent of the spawn cost.
    int NumberOfManualSpawns = 0;
    // The multiplier is one more.
    int LastSpawnerTier = 0;
    // Counts resets paid in Nobels, not by ad.
    int NumberOfSpawnResetToday = 0;
    float ProgressToNextTierRatio = 0;
};

struct FactorySavedProperties : ISavedProperties {
    void Describe(Fields& fields) override;

    OrderedMap<ZTResourceTypes, FactorySpawnerSavedProperties> SpawnerSavedPropertiesDict;
};

} // namespace zt
