/*
 * Turns finished swipes from the input system into movements in world units, leaving out the
 * pointers that the drag camera ignores.
 */
#include "game/world/SwipeDetector.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/world/DragCamera.h"

namespace zt {

void SwipeDetector::Describe(Fields& fields) { FIELDS(_dragCamera); }

void SwipeDetector::Awake() { Input::Swiped().Subscribe(this, &SwipeDetector::OnSwiped); }

void SwipeDetector::OnSwiped(const Pointer& pointer) {
    // The subscription made in Awake does not depend on the enabled state, so that is tested here.
    if (!IsActiveAndEnabled() || _dragCamera->Ignores(pointer)) return;
    Ref<Camera> camera = _dragCamera->GetComponent<Camera>();
    Swiped.Raise(camera->ScreenToWorldPoint(pointer.position) - camera->ScreenToWorldPoint(pointer.startPosition));
}

} // namespace zt
