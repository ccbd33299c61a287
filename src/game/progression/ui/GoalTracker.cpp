/*
 * Shows the active goal of one minigame on a card that opens and collapses. Expand opens the card
 * at once or leaves it waiting, and Update opens it when no earlier sibling has an active card.
 * Update also reads the goal from MinigameProgress and the power of the active location in each
 * frame. The seconds counted here only feed the label; which goal is active is up to
 * MinigameProgress.
 */
#include "game/progression/ui/GoalTracker.h"

#include "engine/tween/Animator.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/progression/MinigameProgress.h"
#include "game/progression/config/MinigameConfig.h"

namespace zt {

void GoalTracker::Describe(Fields& fields) {
    FIELDS(_card, m_goalDescription, m_secondsLabel, m_claimButton, m_animator);
}

void GoalTracker::SetMinigame(MinigameConfig* minigame) { m_minigame = minigame; }

void GoalTracker::Expand() {
    // Expanded even while the card has to wait, so a tap on the avatar during the wait goes to
    // Collapse and cancels it.
    m_widgetStatge = TaskWidgetState::Expanded;
    _isWaiting = IsBehindATask(GetObject());
    if (!_isWaiting) Open();
}

void GoalTracker::Open() {
    _card->SetActive(true);
    m_animator->Play("Base Layer.TaskExpand");
}

// The tasks stand in the container in the minigames' order.
bool GoalTracker::IsBehindATask(const GameObject& object) {
    const GameObject* container = object.RawParent();
    if (!container) return false;
    for (const auto& child : container->RawChildren()) {
        // The search ends at the object itself, so only earlier siblings hold it back: the third
        // child looks at the first two.
        if (child.get() == &object) return false;
        const GoalTracker* other = child->GetComponent<GoalTracker>();
        if (other && !child->IsDoomed() && other->_card && other->_card->IsActiveSelf()) return true;
    }
    return false;
}

void GoalTracker::Collapse() {
    _isWaiting = false;
    m_widgetStatge = TaskWidgetState::Collapsed;
    m_animator->Play("Base Layer.TaskCollapse");
}

// A task done while it waited leaves unseen.
void GoalTracker::FinishTask() {
    _isWaiting = false;
    m_animator->Play("Base Layer.TaskCompleted");
}

void GoalTracker::Update() {
    if (_isWaiting && !IsBehindATask(GetObject())) {
        _isWaiting = false;
        Open();
    }
    if (!m_minigame) return;
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    Ref<Goal> goal = MinigameProgress::Of(*m_minigame).GetActiveGoal();
    // Below, the goal and the location are used only when both exist.
    bool complete = !goal || !location;
    m_claimButton->SetInteractable(complete);
    m_goalDescription->SetText(complete ? "Task Complete" : goal->GoalDescription);
    if (!complete) ShowPowerProgress(*goal, location->CurrentPower.Total());
}

void GoalTracker::ShowPowerProgress(const Goal& goal, BigDouble power) {
    // Power must be strictly above the goal; power equal to it clears the count as well.
    if (!(power > goal.Value)) {
        m_isActivated = false;
        m_secondsLabel->SetText("<color=#FFD100>Make more power</color>");
        return;
    }
    // The start time is taken only in the frame in which power first exceeds the goal. Taking it
    // in every frame would hold the count at its start.
    if (!std::exchange(m_isActivated, true)) m_activatedSecond = Time::Elapsed();
    // Whole seconds are subtracted: with a Period of 10, 3.7 seconds after the start leave 10 - 3
    // = 7.
    float secondsLeft = goal.Period - static_cast<float>(FloorToInt(Time::Elapsed() - m_activatedSecond));
    if (secondsLeft > 0) return m_secondsLabel->SetText(ToText(secondsLeft) + " seconds left");
    // Power may still be above the next goal, and m_isActivated then stays true. Without a new
    // start time, that goal would inherit the seconds already counted.
    m_activatedSecond = Time::Elapsed();
    m_secondsLabel->SetText("<color=green>Nice Work!</color>");
}

} // namespace zt
