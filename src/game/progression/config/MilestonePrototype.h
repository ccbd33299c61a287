#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"
#include "game/progression/MilestoneGoalType.h"

namespace zt {

class InventionPrototype;
class InventoryItemPrototype;
class LocationAsset;
class TreeClaimeablePrototype;
class ZTResource;
enum class ConsumerType;

// A goal of one location, and its reward.
class MilestonePrototype : public Asset {
public:
    void Describe(Fields& fields) override;

    // Which of the fields apply.
    bool IsInventionTarget() const {
        return GoalType == MilestoneGoalType::InventionFortification || GoalType == MilestoneGoalType::InventionLevel;
    }
    bool IsIDTarget() const { return GoalType == MilestoneGoalType::ZoneLevel; }
    bool IsConsumerTarget() const { return GoalType == MilestoneGoalType::ConsumersBuilt; }
    bool IsTreeClaimeable() const { return GoalType == MilestoneGoalType::TreeClaimeable; }
    bool IsZTResourceReward() const { return RewardType == zt::RewardType::ZTResource; }
    bool IsInventoryItemReward() const { return RewardType == zt::RewardType::InventoryItem; }
    bool IsBigDoubleType() const { return GetGoalAmountType() == typeid(BigDouble); }
    const std::type_info& GetGoalAmountType() const;

    std::string UID;
    // The order within its location.
    int Index = 0;
    Ref<zt::LocationAsset> LocationAsset;

    MilestoneGoalType GoalType = MilestoneGoalType::InventionLevel;
    // A rate per second.
    BigDouble BigDoubleGoal;
    Ref<zt::InventionPrototype> InventionPrototype;
    Ref<TreeClaimeablePrototype> TreeClaimeable;
    zt::ConsumerType ConsumerType{};
    // The zone.
    int TargetID = 0;
    // A level or tier from 0, or a count.
    int IntGoal = 0;

    zt::RewardType RewardType = zt::RewardType::Money;
    Ref<zt::ZTResource> ZTResource;
    Ref<InventoryItemPrototype> InventoryItemReward;
    // For a prestige multiplier, the hundredths added to the location's prestige ratio.
    BigDouble RewardAmount;
};

} // namespace zt
