/*
 * Lists the settings behind a muscle's level cap, endurance and spin boost, and the prototypes
 * that a hire picks from.
 */
#include "game/plant/config/MusclesConfig.h"

#include "game/plant/config/MusclePrototype.h"

namespace zt {

void MusclesConfig::Describe(Fields& fields) {
    FIELDS(UpgradeCostType, UpgradeCostExpBase, MaxLevel, LevelsPerTier, MusclesProtypes, BaseEndurance,
           BaseEnduranceMultiplier, EnduranceUpgradeMultiplier, BaseSpinBoost, SpinBoostLevelMultiplier);
}

} // namespace zt
