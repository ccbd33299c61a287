#pragma once

#include "game/world/GameViewInterfaces.h"

namespace zt {

// While enabled, keeps the whole view inside a box.
class ConstrainCamera : public Component {
public:
    void Construct(IConstrainable* targetCamera);
    void SetConstraints(Rect constraints);
    void UpdateTargetBounds();
    void OnConstrainablePosUpdate();
    // The minimum wins where the bounds have a negative size.
    static Vec2 GetConstrainedPosition(Vec2 preConstrainPos, Rect bounds);

private:
    Rect _constraints;
    // Where the camera's centre may be.
    Rect _targetBounds;
    Ref<IConstrainable> _target;
};

// The box, given directly or drawn as a box collider on the same object.
class CameraConstrainBounds : public Component {
public:
    void Describe(Fields& fields) override;
    Rect Bounds() const { return _bounds; }

private:
    void Awake() override;

    Rect _bounds{-0.5f, -0.5f, 1, 1};
};

} // namespace zt
