#pragma once

#include "engine/Prelude.h"

namespace zt {

// Shifts a decoration as the camera moves, so that it seems far away.
class ParallaxComponent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<GameObject> _overrideAffectedTransform;
    bool _affectXTransform = false;
    // The shift in the laboratory's view.
    float _xSensitivity = 0;
    bool _affectYTransform = false;
    // The shift at the top of the location.
    float _ySensitivity = 0;

    Ref<GameObject> _affectedTransform;
    Vec2 _originalLocalPosition;
    Vec2 _nextShift;
};

} // namespace zt
