/*
 * Describes a scientist's prototype on top of what Character already has.
 */
#include "game/lab/config/ScientistPrototype.h"

#include "game/economy/config/LocationAsset.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void ScientistPrototype::Describe(Fields& fields) {
    // The base class describes its own fields, which would be left out without this call.
    Character::Describe(fields);
    FIELDS(HireCost, CostType, BasePowerPerSecond, MaxLevel, UpgradeCostType, FirstUpgradeCost, StartsHireable,
           ExclusiveLocation, RelatedAbility, ScientistBonuses, BaseReward, RewardLevelMultiplier);
}

} // namespace zt
