/*
 * Clamps a camera's centre so that the view's edges stay inside a rectangle. While enabled, it
 * answers the target's position events with a corrected position. Construct has to come before
 * SetConstraints, which reads the target's size.
 */
#include "game/world/ConstrainCamera.h"

#include "engine/physics/Collider.h"

namespace zt {

void ConstrainCamera::Construct(IConstrainable* targetCamera) {
    _target = targetCamera;
    _target->PosChanged().Subscribe(this, &ConstrainCamera::OnConstrainablePosUpdate);
}

void ConstrainCamera::SetConstraints(Rect constraints) {
    _constraints = constraints;
    UpdateTargetBounds();
}

void ConstrainCamera::UpdateTargetBounds() {
    float halfWidth = _target->Width();
    float halfHeight = _target->Height();
    // The box shrinks by half a view on each side: x -10 and width 20 with half-width 4 give -6
    // and 12, so the centre runs from -6 to 6.
    _targetBounds = {_constraints.x + halfWidth, _constraints.y + halfHeight, _constraints.width - 2 * halfWidth,
                     _constraints.height - 2 * halfHeight};
}

void ConstrainCamera::OnConstrainablePosUpdate() {
    if (IsEnabled()) _target->OverridePosition(GetConstrainedPosition(_target->CurrentPosition(), _targetBounds));
}

Vec2 ConstrainCamera::GetConstrainedPosition(Vec2 preConstrainPos, Rect bounds) {
    return {std::max(bounds.x, std::min(preConstrainPos.x, bounds.x + bounds.width)),
            std::max(bounds.y, std::min(preConstrainPos.y, bounds.y + bounds.height))};
}

void CameraConstrainBounds::Describe(Fields& fields) { FIELDS(_bounds); }

void CameraConstrainBounds::Awake() {
    Ref<BoxCollider> box = GetComponent<BoxCollider>();
    // Without a box collider the bounds field keeps its value.
    if (!box) return;
    _bounds = box->Bounds();
    box->SetEnabled(false);
}

} // namespace zt
