#pragma once

#include "engine/Prelude.h"

namespace zt {

// Shows the HUD once the game has booted, and fades a location's panels while the world map is up.
class GameHUDController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAllPanelsVisibility(bool visible);

private:
    void Start() override;
    void OnTransitionOverworldStarted();
    void OnTransitionLocationStarted();

    Ref<CanvasGroup> _topPanelFull;
    Ref<CanvasGroup> _topPanelSlim;
    Ref<CanvasGroup> _powerPanel;
    Ref<CanvasGroup> _bottomNavigation;
    Ref<CanvasGroup> _rightNavigation;
    Ref<CanvasGroup> _plantViewHUD;
};

} // namespace zt
