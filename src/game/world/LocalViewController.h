#pragma once

#include "engine/Prelude.h"
#include "game/world/LocalView.h"

namespace zt {

class InteractionController;

// Moves the camera between the plant and the laboratory of one loaded location.
class LocalViewController : public Object {
public:
    static constexpr float TRANSITION_TIME = 0.15f;
    // The camera's height when it drops out of the clouds, and when it vanishes into them.
    static constexpr float ENTRY_HEIGHT = 5;

    explicit LocalViewController(InteractionController* interactionController);

    Task<LocalView> MoveToViewAsync(LocalView viewID);
    void BlinkCameraToEntryPoint();
    LocalView CurrentView() const { return _currentView; }
    void SetCurrentView(LocalView view) { _currentView = view; }
    static Vec2 GetCameraOffset(LocalView view);

private:
    Task<> MoveCameraToCurrentView(LocalView targetView, float overSec);

    Ref<InteractionController> _interactionController;
    LocalView _currentView = LocalView::Plant;
    float _currentOffset = 0;
};

} // namespace zt
