/*
 * Describes the settings shared by all scientists: the prototype list, tiers and level
 * multipliers.
 */
#include "game/lab/config/ScientistConfig.h"

#include "game/lab/config/ScientistPrototype.h"

namespace zt {

void ScientistConfig::Describe(Fields& fields) {
    FIELDS(ScientistPrototypes, LevelsPerTier, UpgradeCostPowerBase, MaxPowerLevelMultiplier, FillBoostLevelMultiplier);
}

} // namespace zt
