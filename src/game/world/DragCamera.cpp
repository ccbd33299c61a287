/*
 * Turns finger drags and wheel notches into camera movement. Each LateUpdate picks the fingers
 * that count, averages their world movement and passes it negated to Glide, which spreads it over
 * frames through _remaining; wheel movement is added straight to the position. The location camera
 * then clamps its height, while the map camera raises an event for others to follow.
 */
#include "game/world/DragCamera.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Raycast.h"
#include "game/world/Interactable.h"
#include "game/world/InteractionController.h"

namespace zt {

void DragCamera::Describe(Fields& fields) {
    FIELDS(_ignoreStartedOverInterface, _sensitivity, _damping, _inertia, _unitsPerWheelNotch);
}

void DragCamera::Awake() { m_camera = GetComponent<Camera>(); }

// Leftover glide is dropped, or the camera would drift on when enabled again.
void DragCamera::OnDisable() { _remaining = {}; }

bool DragCamera::Ignores(const Pointer& pointer) const {
    return _ignoreStartedOverInterface && (pointer.beganOverInterface || Contains(_ignoredPointers, pointer.id));
}

void DragCamera::Ignore(const Pointer& pointer) { _ignoredPointers.push_back(pointer.id); }

std::vector<Pointer> DragCamera::SelectFingers() {
    std::vector<Pointer> fingers;
    for (const Pointer& pointer : Input::Pointers()) {
        // Ids can come back with a new touch, so a fresh press clears the mark an earlier one
        // left.
        if (pointer.phase == PointerPhase::Began) std::erase(_ignoredPointers, pointer.id);
        if (!Ignores(pointer)) fingers.push_back(pointer);
    }
    return fingers;
}

Vec2 DragCamera::FingerMovement(const std::vector<Pointer>& fingers) const {
    Vec2 movement;
    for (const Pointer& finger : fingers)
        movement +=
            m_camera->ScreenToWorldPoint(finger.position) - m_camera->ScreenToWorldPoint(finger.previousPosition);
    // The average, so two fingers that each move 1 unit give 1, not 2; the empty case avoids a
    // division by zero.
    return fingers.empty() ? movement : movement * (_sensitivity / static_cast<float>(fingers.size()));
}

Vec2 DragCamera::WheelMovement() const {
    Vec2 notches = Input::Wheel();
    return notches == Vec2() || IsOverInterface(Input::Position()) ? Vec2() : notches * _unitsPerWheelNotch;
}

void DragCamera::Glide(Vec2 movement, bool isTouched) {
    _remaining += movement;
    // The share grows with the frame time: damping 60 over 1/60 s gives 1 - e^-1, about 0.63.
    // Negative damping makes the whole movement at once.
    float share = _damping < 0 ? 1 : Clamp01(1 - std::exp(-_damping * Time::Delta()));
    Vec2 step = _remaining * share;
    GetObject().SetLocalPosition(GetObject().LocalPosition() + step);
    bool coasts = !isTouched && _damping > 0;
    // While touched, the full step is used up. After release, with inertia 0.85, just 15% of it
    // is: from 1 unit, a step of 0.63 leaves about 0.905, so the glide carries on.
    _remaining -= step * (coasts ? 1 - Clamp01(_inertia) : 1);
}

void TinyDragCamera::Describe(Fields& fields) {
    DragCamera::Describe(fields);
    FIELDS(m_interactionCtonroller, fixXAxis);
}

void TinyDragCamera::LateUpdate() {
    std::vector<Pointer> fingers = SelectFingers();
    if (_ignoreStartedOverInterface && fingers.size() == 1 && StartsOnPanBlocker(fingers.front()))
        Ignore(fingers.front());

    // The wheel moves the view directly, with no momentum, whatever was touched last.
    Vec2 wheel = WheelMovement();
    if (wheel.y != 0) GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec2{0, wheel.y});
    if (MayPan(fingers.size())) {
        Vec2 movement = FingerMovement(fingers);
        // The camera moves against the finger, so that the scene seems to follow it.
        Glide({fixXAxis ? 0 : -movement.x, -movement.y}, !fingers.empty());
    }
    StayWithinLimits();
}

bool TinyDragCamera::StartsOnPanBlocker(const Pointer& finger) const {
    const std::vector<Ref<Interactable>>& touched = m_interactionCtonroller->CurrentInteractables;
    if (finger.phase != PointerPhase::Began || touched.empty()) return false;
    Ref<Interactable> first = touched.front();
    return first && first->ShouldBlockPan &&
           first->GetCollider()->Bounds().Contains(m_camera->ScreenToWorldPoint(finger.position));
}

bool TinyDragCamera::MayPan(size_t fingerCount) const {
    const std::vector<Ref<Interactable>>& touched = m_interactionCtonroller->CurrentInteractables;
    // With one finger or none, the view pans over nothing or over a single object that does not
    // block; two or more fingers pan over anything.
    if (touched.empty() || fingerCount > 1) return true;
    return touched.size() == 1 && !(touched.front() && touched.front()->ShouldBlockPan);
}

void TinyDragCamera::StayWithinLimits() {
    Vec2 position = GetObject().Position();
    float allowed = position.y > m_maximumTop ? m_maximumTop : std::max(position.y, m_maximumBottom);
    if (allowed == position.y) return;
    GetObject().SetPosition({position.x, allowed});
    // Momentum into the limit is dropped, or it would go on pushing against it in later frames.
    _remaining.y = 0;
}

void OverworldDragCamera::LateUpdate() {
    std::vector<Pointer> fingers = SelectFingers();
    GetObject().SetLocalPosition(GetObject().LocalPosition() + WheelMovement());
    Glide(-FingerMovement(fingers), !fingers.empty());
    // Raised after both movements, so listeners read the moved position.
    CameraPosUpdated.Raise();
}

} // namespace zt
