#pragma once

#include "engine/Prelude.h"

namespace zt {

class Animator;
class Goal;
class MinigameConfig;

ZT_ENUM(TaskWidgetState, Expanded, Collapsed);

// The task widget of one minigame. It stays out of sight until it is first expanded, so a minigame that the scene never
// presents completes unseen. Its card waits to expand while the card of a task before it still shows: two cards take
// the height of the world's signs at the top of the town, and a player follows one task at a time.
class GoalTracker : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMinigame(MinigameConfig* minigame);
    void Expand();
    void Collapse();
    void FinishTask();
    void OnAvatarClick() { m_widgetStatge == TaskWidgetState::Collapsed ? Expand() : Collapse(); }
    // While the card of a task before the object in its container shows.
    static bool IsBehindATask(const GameObject& object);

private:
    void Update() override;
    void ShowPowerProgress(const Goal& goal, BigDouble power);
    void Open();

    Ref<GameObject> _card;
    Ref<Label> m_goalDescription;
    Ref<Label> m_secondsLabel;
    Ref<Button> m_claimButton;
    Ref<Animator> m_animator;

    Ref<MinigameConfig> m_minigame;
    bool m_isActivated = false;
    double m_activatedSecond = 0;
    TaskWidgetState m_widgetStatge = TaskWidgetState::Collapsed;
    bool _isWaiting = false;
};

} // namespace zt
