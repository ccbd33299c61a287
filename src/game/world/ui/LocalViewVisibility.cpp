/*
 * Fades a canvas group in when the local view matches its own, and out for any other view. It
 * follows the view manager's events once that is initialized.
 */
#include "game/world/ui/LocalViewVisibility.h"

#include "game/hud/animation/CanvasGroupExtensions.h"
#include "game/world/GameViewManager.h"

namespace zt {

void LocalViewVisibility::Describe(Fields& fields) { FIELDS(_view, _group); }

void LocalViewVisibility::Start() { StartRoutine(Initialize()); }

Task<> LocalViewVisibility::Initialize() {
    auto views = GameViewManager::Instance();
    // The current view is read below, so the manager has to be ready first.
    co_await views->Initialized;
    views->LocalTransitionStarted.Subscribe(this, &LocalViewVisibility::UpdateVisibility);
    // A move to a location counts as a switch to the plant, whichever local view was shown before.
    views->TransitionLocationStarted.Subscribe(this, [this] { UpdateVisibility(LocalView::Plant); });
    UpdateVisibility(views->CurrentLocalView());
}

void LocalViewVisibility::UpdateVisibility(LocalView view) {
    if (view == _view) {
        CanvasGroupExtensions::EnableAndFadeInCanvasGroup(_group);
    } else {
        CanvasGroupExtensions::DisableAndFadeOutCanvasGroup(_group);
    }
}

} // namespace zt
