#pragma once

#include "engine/Prelude.h"

namespace zt {

class Goal;
class GoalTracker;
class MinigameConfig;
class TimelinePlayer;

// Binds one goal to the scene.
struct SequenceConnector {
    void Describe(Fields& fields);

    // Only the first connector's is followed: the task widget opens when it stops.
    Ref<TimelinePlayer> Director;
    Ref<zt::Goal> Goal;
    bool PlayOnStart = false;
    Event<> OnDirectorStopped;
    Event<> OnGoalCompleted;
};

// Runs one minigame of the mission manager.
class MinigameManager : public Object {
public:
    void Describe(Fields& fields);

    Ref<MinigameConfig> GetMinigameConfig() const { return m_minigameConfig; }
    void StartMinigame(GoalTracker* tracker);
    // True in the frame in which the active goal completes.
    bool CheckMinigame();
    void FinishMinigame();

    static bool IsMetricReached(const Goal& goal);
    // None for a goal that the scene does not bind.
    const SequenceConnector* GetSequenceConnectorByGoal(const Goal* goal) const;

private:
    void OnStartingDirectorStopped();

    Ref<MinigameConfig> m_minigameConfig;
    std::vector<SequenceConnector> m_sequenceConnectors;
    Ref<GoalTracker> m_goalTracker;
};

} // namespace zt
