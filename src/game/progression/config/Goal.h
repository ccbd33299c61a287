/*
 * Holds the data for goals and eras: Eras lists eras, each era lists its goals, and a mission
 * trigger points at one goal.
 */
#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"
#include "game/economy/PlantUpgrades.h"

namespace zt {

ZT_ENUM(GoalMetric, Power, Money, ResearchPoints, Residents, Turbines, Inventions, UnclaimedPrestigePoints);

// A value that a metric of the active location must reach and hold.
class Goal : public Asset {
public:
    void Describe(Fields& fields) override;

    float Value = 0;
    // Seconds; 0 completes at once.
    float Period = 0;
    // Written with zt:: because the member has the same name as its type, which it hides inside
    // the class. Reward below does the same.
    zt::GoalMetric GoalMetric = zt::GoalMetric::Power;
    PlantUpgrades PlantUpgrade = PlantUpgrades::Undefined;
    std::string GoalDescription;
    zt::Reward Reward;
};

struct MissionTriggers {
    void Describe(Fields& fields);

    Ref<Goal> triggerGoal;
};

class EraSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    int StartingYear = 0;
    int EndingYear = 0;
    std::vector<Ref<Goal>> Milestones;
    std::string EraDescription;
};

class Eras : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<EraSettings>> ErasSettings;
};

} // namespace zt
