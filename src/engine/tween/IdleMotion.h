#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace zt {

// Keeps a piece of scenery gently moving around the place where it was put.
class IdleMotion : public Component {
public:
    void Describe(Fields& fields) override;

    // Swings to either side of the rest: a distance up and down, degrees, and a share of the scale.
    float bob = 0;
    float sway = 0;
    float pulse = 0;
    // Seconds per swing.
    float period = 2;
    // Degrees per second, anticlockwise.
    float spin = 0;
    // Distance per second. Leaving the range of x from wrap.x to wrap.y brings it back at the other end.
    Vec2 drift;
    Vec2 wrap;
    // Multiplies every rate; 0 holds the object still.
    float speed = 1;

private:
    void Start() override;
    void Update() override;

    // A share of the period. Below 0, one is derived from the place, so that neighbours are out of step.
    float _phase = -1;
    float _swing = 0;
};

} // namespace zt
