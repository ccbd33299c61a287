/*
 * Slides the camera sideways between the plant and the laboratory. A move works out its start from
 * the view being left, records the new view, and then tweens the horizontal offset. The
 * interaction controller is told only after the tween, so the drag limits change when the camera
 * has arrived.
 */
#include "game/world/LocalViewController.h"

#include "engine/tween/Tweens.h"
#include "game/world/InteractionController.h"

namespace zt {

LocalViewController::LocalViewController(InteractionController* interactionController)
    : _interactionController(interactionController) {}

Task<LocalView> LocalViewController::MoveToViewAsync(LocalView viewID) {
    // Must come before _currentView changes. SetCurrentView changes the view without touching this
    // offset, so it is worked out afresh: from Plant to Lab the slide runs from 0 to 4.2.
    _currentOffset = GetCameraOffset(_currentView).x;
    _currentView = viewID;
    co_await MoveCameraToCurrentView(viewID, TRANSITION_TIME);
    _interactionController->OnLocalViewSwitchCompleted(viewID);
    Log::Info(Format("[{0}]<color=green>Moved to LocalView: {1} </color>", "LocalViewController", viewID));
    co_return _currentView;
}

Task<> LocalViewController::MoveCameraToCurrentView(LocalView targetView, float overSec) {
    auto place = [this](float offset) {
        _currentOffset = offset;
        _interactionController->SetLocalViewOffsetX(offset);
    };
    co_await Tweens::Value(this, _currentOffset, GetCameraOffset(targetView).x, overSec, place)
        .SetEase(Ease::InOutSine);
}

void LocalViewController::BlinkCameraToEntryPoint() {
    // x goes first, because setting it also resets the height to 0 and would undo the entry
    // height.
    _interactionController->SetLocalViewOffsetX(GetCameraOffset(_currentView).x);
    _interactionController->SetLocalViewOffsetY(ENTRY_HEIGHT);
}

Vec2 LocalViewController::GetCameraOffset(LocalView view) {
    switch (view) {
    case LocalView::Plant: return {};
    case LocalView::Lab: return {LAB_VIEW_OFFSET, 0};
    }
    Log::Warning("Not found location camera offset!");
    return {};
}

} // namespace zt
