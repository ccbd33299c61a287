/*
 * Switches the HUD's panels by their canvas groups. Start hides them and waits for the boot event
 * to show them at once, while the view manager's transitions later fade a smaller set out for the
 * overworld and back in for a location.
 */
#include "game/hud/ui/GameHUDController.h"

#include "game/core/ServicesBootstrapper.h"
#include "game/hud/animation/CanvasGroupExtensions.h"
#include "game/world/GameViewManager.h"

namespace zt {

void GameHUDController::Describe(Fields& fields) {
    FIELDS(_topPanelFull, _topPanelSlim, _powerPanel, _bottomNavigation, _rightNavigation, _plantViewHUD);
}

void GameHUDController::Start() {
    if (auto bootstrapper = ServicesBootstrapper::Instance()) {
        bootstrapper->GameBootCompleted.Subscribe(this, [this] { SetAllPanelsVisibility(true); });
    } else {
        Log::Error("[GameHUDController] <ServicesBootstrapper> dependency is null");
    }
    // Comes after the subscription above, so the panels stay hidden until the boot completes.
    SetAllPanelsVisibility(false);

    auto views = GameViewManager::Instance();
    views->TransitionOverworldStarted.Subscribe(this, &GameHUDController::OnTransitionOverworldStarted);
    views->TransitionLocationStarted.Subscribe(this, &GameHUDController::OnTransitionLocationStarted);
}

void GameHUDController::SetAllPanelsVisibility(bool visible) {
    // The slim top panel is not in this list: its alpha is left alone here, and only the
    // transitions change it.
    for (const auto& panel : {_topPanelFull, _powerPanel, _bottomNavigation, _rightNavigation, _plantViewHUD})
        panel->SetAlpha(visible ? 1 : 0);
}

void GameHUDController::OnTransitionOverworldStarted() {
    // The full top panel and the right navigation are not faded, so they stay as they are during a
    // transition. The list has to match the one that fades back in, or a panel would stay hidden.
    for (const auto& panel : {_bottomNavigation, _powerPanel, _plantViewHUD, _topPanelSlim})
        CanvasGroupExtensions::DisableAndFadeOutCanvasGroup(panel);
}

void GameHUDController::OnTransitionLocationStarted() {
    for (const auto& panel : {_topPanelSlim, _bottomNavigation, _powerPanel, _plantViewHUD})
        CanvasGroupExtensions::EnableAndFadeInCanvasGroup(panel);
}

} // namespace zt
