/*
 * Names the fields of both save records for Fields; a member missing from these lists is not
 * passed on.
 */
#include "game/inventory/FactorySavedProperties.h"

namespace zt {

void FactorySpawnerSavedProperties::Describe(Fields& fields) {
    FIELDS(LastManualSpawnTime, NumberOfManualSpawns, LastSpawnerTier, NumberOfSpawnResetToday,
           ProgressToNextTierRatio);
}

void FactorySavedProperties::Describe(Fields& fields) { FIELDS(SpawnerSavedPropertiesDict); }

} // namespace zt
