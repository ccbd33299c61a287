/*
 * Lists the fields of a power source, its slots and its ranks, with the prices that turbines and
 * muscle upgrades are worked out from.
 */
#include "game/plant/config/PowerSourcePrototype.h"

namespace zt {

void RankUpgrade::Describe(Fields& fields) { FIELDS(Level, Bonus); }

void ElementProperties::Describe(Fields& fields) {
    FIELDS(BaseIncome, StartingCost, CostMultFactor, MuscleCost, CostType, BaseMuscleUpgradeCost,
           MuscleUpgradeCostExpBase, UpgradeCostType);
}

void PowerSourcePrototype::Describe(Fields& fields) {
    FIELDS(PowerSourceType, ElementProperties, StartingTurbinesCapacity, MenuTypesToPrefabs);
}

// The base comes first, so a crank has the common slots and capacity as well as its juice
// settings.
void CrankSettings::Describe(Fields& fields) {
    PowerSourcePrototype::Describe(fields);
    FIELDS(JuiceBottleStartingPrice, JuiceStartingCapacity);
}

} // namespace zt
