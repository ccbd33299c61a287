/*
 * Lists a milestone's fields in three groups (identity, goal and reward) and tells which number
 * type its goal amount has.
 */
#include "game/progression/config/MilestonePrototype.h"

#include "game/city/ConsumerType.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void MilestonePrototype::Describe(Fields& fields) {
    FIELDS(UID, Index, LocationAsset);
    FIELDS(GoalType, BigDoubleGoal, InventionPrototype, TreeClaimeable, ConsumerType, TargetID, IntGoal);
    FIELDS(RewardType, ZTResource, InventoryItemReward, RewardAmount);
}

const std::type_info& MilestonePrototype::GetGoalAmountType() const {
    using enum MilestoneGoalType;
    // Three goal types count in BigDouble and the rest in int; a new MilestoneGoalType gets int
    // unless it is added to this test.
    return GoalType == Currency || GoalType == EarningRate || GoalType == ResearchRate ? typeid(BigDouble)
                                                                                       : typeid(int);
}

} // namespace zt
