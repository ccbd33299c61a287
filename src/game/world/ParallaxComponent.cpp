/*
 * Shifts an object away from its starting place in step with the camera's parallax values. The
 * controller's events only note the shift for each axis that is switched on, and LateUpdate
 * applies and clears it.
 */
#include "game/world/ParallaxComponent.h"

#include "game/world/InteractionController.h"

namespace zt {

void ParallaxComponent::Describe(Fields& fields) {
    FIELDS(_overrideAffectedTransform, _affectXTransform, _xSensitivity, _affectYTransform, _ySensitivity);
}

void ParallaxComponent::Start() {
    _affectedTransform = _overrideAffectedTransform ? _overrideAffectedTransform.Get() : &GetObject();
    _originalLocalPosition = _affectedTransform->LocalPosition();
    Ref<InteractionController> controller = InteractionController::Instance();
    if (_affectXTransform)
        controller->XParallaxValueChanged.Subscribe(this,
                                                    [this](float value) { _nextShift.x = _xSensitivity * value; });
    if (_affectYTransform)
        controller->YParallaxValueChanged.Subscribe(this,
                                                    [this](float value) { _nextShift.y = _ySensitivity * value; });
}

void ParallaxComponent::LateUpdate() {
    // Added to the original position, so shifts don't pile up: a value of 0.5 at a sensitivity of
    // 2 always means 1 unit. As the shift is cleared, a frame without new values puts the object
    // back at its start.
    _affectedTransform->SetLocalPosition(_originalLocalPosition + std::exchange(_nextShift, {}));
}

} // namespace zt
