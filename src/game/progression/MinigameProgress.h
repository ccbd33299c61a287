#pragma once

#include "engine/Prelude.h"
#include "game/core/VariableChangedEventArgs.h"

namespace zt {

class Goal;
class MinigameConfig;

struct GoalProgress {
    // The world tick since which the metric has been reached; 0 while it is not.
    int64_t TriggerStartedTick = 0;
    bool IsCompleted = false;
    Event<VariableChangedEventArgs<bool>> IsCompletedChanged;
};

// How far one minigame has come in this run of the game. It is never saved.
class MinigameProgress {
public:
    static MinigameProgress& Of(const MinigameConfig& config);

    explicit MinigameProgress(const MinigameConfig& config);

    GoalProgress& ProgressOf(const Goal* goal) { return _goals[goal]; }
    // The first primary goal that is not completed, or none.
    Ref<Goal> GetActiveGoal() const { return m_activeGoal; }
    void CompleteGoal(const Goal* goal);
    // A minigame without goals is completed from the start.
    bool IsCompleted() const { return !m_activeGoal; }

private:
    void SetNextGoal();

    const MinigameConfig& _config;
    OrderedMap<const Goal*, GoalProgress> _goals;
    Ref<Goal> m_activeGoal;
};

} // namespace zt
