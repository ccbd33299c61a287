/*
 * Keeps one progress record per minigame config for the run and moves it on to the next open goal
 * at each completion.
 */
#include "game/progression/MinigameProgress.h"

#include "game/progression/config/MinigameConfig.h"

namespace zt {

MinigameProgress& MinigameProgress::Of(const MinigameConfig& config) {
    auto& all = PerRun<OrderedMap<const MinigameConfig*, MinigameProgress>>();
    return all.emplace(&config, config).first->second;
}

MinigameProgress::MinigameProgress(const MinigameConfig& config) : _config(config) { SetNextGoal(); }

void MinigameProgress::CompleteGoal(const Goal* goal) {
    GoalProgress& progress = ProgressOf(goal);
    // Completing a goal twice raises the event only once.
    if (!std::exchange(progress.IsCompleted, true)) progress.IsCompletedChanged.Raise({false, true});
    SetNextGoal();
}

void MinigameProgress::SetNextGoal() {
    // With goals A, B and C and only A completed, B is picked. Null entries are skipped, and when
    // nothing is left IsCompleted turns true.
    const auto* next =
        FindIf(_config.PrimaryGoals(), [this](const Goal* goal) { return goal && !ProgressOf(goal).IsCompleted; });
    m_activeGoal = next ? *next : nullptr;
}

} // namespace zt
