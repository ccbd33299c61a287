/*
 * On each late update, hides the card and shuts off its input while GoalTracker reports it behind
 * a task, otherwise restores both.
 */
#include "game/progression/ui/WaitsBehindTasks.h"

#include "engine/ui/Canvas.h"
#include "game/progression/ui/GoalTracker.h"

namespace zt {

void WaitsBehindTasks::LateUpdate() {
    bool isWaiting = GoalTracker::IsBehindATask(GetObject());
    _group->SetAlpha(isWaiting ? 0.f : 1.f);
    _group->SetInteractable(!isWaiting);
    _group->SetBlocksRaycasts(!isWaiting);
}

} // namespace zt
