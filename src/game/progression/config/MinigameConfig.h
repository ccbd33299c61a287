#pragma once

#include "engine/Prelude.h"
#include "game/progression/config/Goal.h"

namespace zt {

class MinigameStage : public Asset {
public:
    void Describe(Fields& fields) override;

    Event<> StageStarted;
    Event<> StageCompleted;
    Event<> StageFailed;
    std::string Name;
    std::vector<Ref<Goal>> Goals;
    bool InitIsActive = false;
    bool InitIsCompleted = false;
};

// Goals to reach in order. How far the player has come is in its MinigameProgress, and starts afresh in every run.
class MinigameConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<Goal>>& PrimaryGoals() const { return m_primaryGoals; }
    // Whether it is one of the primary goals, reached or not.
    bool IsGoalCompleted(const Goal* goal) const { return Contains(m_primaryGoals, goal); }
    bool RuntimeIsActive() const { return !RuntimeIsCompleted(); }
    bool RuntimeIsCompleted() const;

    std::string Name;
    bool InitIsActive = true;
    bool InitIsCompleted = false;

private:
    std::vector<Ref<Goal>> m_primaryGoals;
    std::vector<Ref<Goal>> m_subGoals;
    std::vector<Ref<MinigameStage>> m_stages;
};

} // namespace zt
