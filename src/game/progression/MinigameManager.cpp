/*
 * Turns the state of the active location into completed goals for one minigame. StartMinigame
 * stores the tracker that OnStartingDirectorStopped and FinishMinigame later use. CheckMinigame is
 * meant to be polled: it takes the active goal and its hold time from the MinigameProgress shared
 * by config, so goals complete one after another.
 */
#include "game/progression/MinigameManager.h"

#include "engine/tween/TimelinePlayer.h"
#include "game/city/ConsumerManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/MinigameProgress.h"
#include "game/progression/config/MinigameConfig.h"
#include "game/progression/ui/GoalTracker.h"

namespace zt {

void SequenceConnector::Describe(Fields& fields) {
    FIELDS(Director, Goal, PlayOnStart, OnDirectorStopped, OnGoalCompleted);
}

void MinigameManager::Describe(Fields& fields) { FIELDS(m_minigameConfig, m_sequenceConnectors); }

void MinigameManager::StartMinigame(GoalTracker* tracker) {
    m_goalTracker = tracker;
    tracker->SetMinigame(m_minigameConfig);
    if (m_sequenceConnectors.empty() || !m_sequenceConnectors.front().Director) return;
    const SequenceConnector& first = m_sequenceConnectors.front();
    // Subscribed before Play, so that even a director that stops at once is heard. With
    // PlayOnStart off the director is still followed once something else plays it.
    first.Director->Stopped.Subscribe(this, &MinigameManager::OnStartingDirectorStopped);
    if (first.PlayOnStart) first.Director->Play();
}

void MinigameManager::OnStartingDirectorStopped() {
    if (m_goalTracker && m_minigameConfig->RuntimeIsActive()) m_goalTracker->Expand();
    m_sequenceConnectors.front().OnDirectorStopped.Raise();
}

bool MinigameManager::CheckMinigame() {
    MinigameProgress& progress = MinigameProgress::Of(*m_minigameConfig);
    Ref<Goal> goal = progress.GetActiveGoal();
    if (!goal) return false;

    int64_t& started = progress.ProgressOf(goal).TriggerStartedTick;
    if (!IsMetricReached(*goal)) {
        // Losing the metric restarts the hold, so it has to be met at every check for the whole
        // Period.
        started = 0;
        return false;
    }
    if (goal->Period != 0) {
        int64_t now = GameManager::Instance()->CurrentWorldTick;
        // With a Period of 3, a goal first met at tick T gives false until the world tick reaches
        // T plus three seconds of ticks. A Period of 0 skips the wait and completes in the same
        // call.
        if (started == 0) started = now;
        if (now < started + TimeSpan::FromSeconds(goal->Period).Ticks()) return false;
    }
    // Raised before CompleteGoal, so listeners still find this goal active.
    if (const SequenceConnector* connector = GetSequenceConnectorByGoal(goal)) connector->OnGoalCompleted.Raise();
    progress.CompleteGoal(goal);
    return true;
}

void MinigameManager::FinishMinigame() {
    // MissionManager calls this after each completed goal, not just the last one.
    if (m_goalTracker) m_goalTracker->FinishTask();
}

bool MinigameManager::IsMetricReached(const Goal& goal) {
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    // Counts as not reached, so CheckMinigame also clears a running hold.
    if (!location) return false;
    switch (goal.GoalMetric) {
    case GoalMetric::Power: return location->CurrentPower.Total() >= goal.Value;
    case GoalMetric::Money: return location->GetCurrentMoney() >= goal.Value;
    case GoalMetric::ResearchPoints: return location->ResearchPoints() >= goal.Value;
    case GoalMetric::Residents:
        return BigDouble(location->PowerPlant->ConsumerManager->GetConsumers().size()) >= goal.Value;
    case GoalMetric::UnclaimedPrestigePoints: return location->UnclaimedPrestigePoints.Value() >= goal.Value;
    default:
        throw Error(
            Format("Failure in checking if goal metric has reached. {0} is unexpected.", EnumName(goal.GoalMetric)));
    }
}

const SequenceConnector* MinigameManager::GetSequenceConnectorByGoal(const Goal* goal) const {
    return FindIf(m_sequenceConnectors, [goal](const SequenceConnector& connector) { return connector.Goal == goal; });
}

} // namespace zt
