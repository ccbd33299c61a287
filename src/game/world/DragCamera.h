#pragma once

#include "engine/Prelude.h"

namespace zt {

class Camera;
class InteractionController;
struct Pointer;

// Moves its camera with the fingers and the mouse wheel, smoothly and with some momentum.
class DragCamera : public Component {
public:
    void Describe(Fields& fields) override;
    // Whether a finger is left out for as long as it stays down.
    bool Ignores(const Pointer& pointer) const;

protected:
    void Awake() override;
    void OnDisable() override;

    // Those that count in this frame. Call it once a frame.
    std::vector<Pointer> SelectFingers();
    void Ignore(const Pointer& pointer);
    // In world units.
    Vec2 FingerMovement(const std::vector<Pointer>& fingers) const;
    Vec2 WheelMovement() const;
    // Adds to the movement that is still to be made, and makes this frame's share of it.
    void Glide(Vec2 movement, bool isTouched);

    Ref<Camera> m_camera;
    bool _ignoreStartedOverInterface = true;
    Vec2 _remaining;

private:
    float _sensitivity = 1;
    // Negative for none.
    float _damping = 60;
    float _inertia = 0.85f;
    float _unitsPerWheelNotch = 0.6f;
    std::vector<int> _ignoredPointers;
};

// Scrolls a location up and down, between limits.
class TinyDragCamera : public DragCamera {
public:
    void Describe(Fields& fields) override;
    void SetMaximumTop(float top) { m_maximumTop = top; }
    void SetMaximumBottom(float bottom) { m_maximumBottom = bottom; }

private:
    void LateUpdate() override;
    bool StartsOnPanBlocker(const Pointer& finger) const;
    bool MayPan(size_t fingerCount) const;
    void StayWithinLimits();

    Ref<InteractionController> m_interactionCtonroller;
    bool fixXAxis = true;
    float m_maximumTop = 0;
    float m_maximumBottom = 0;
};

class OverworldDragCamera : public DragCamera {
public:
    Event<> CameraPosUpdated;

private:
    void LateUpdate() override;
};

} // namespace zt
