#pragma once

#include "engine/Prelude.h"

namespace zt {

class Animator;
class Goal;
class MinigameConfig;

ZT_ENUM(TaskWidgetState, Expanded, Collapsed);

// The task widget of one minigame. It stays out of sight until it is first expanded, so a minigame that the scene never
// presents completes unseen.
class GoalTracker : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMinigame(MinigameConfig* minigame);
    void Expand();
    void Collapse();
    void FinishTask();
    void OnAvatarClick() { m_widgetStatge == TaskWidgetState::Collapsed ? Expand() : Collapse(); }

private:
    void Update() override;
    void ShowPowerProgress(const Goal& goal, BigDouble power);

    Ref<GameObject> _card;
    Ref<Label> m_goalDescription;
    Ref<Label> m_secondsLabel;
    Ref<Button> m_claimButton;
    Ref<Animator> m_animator;

    Ref<MinigameConfig> m_minigame;
    bool m_isActivated = false;
    double m_activatedSecond = 0;
    TaskWidgetState m_widgetStatge = TaskWidgetState::Collapsed;
};

} // namespace zt
