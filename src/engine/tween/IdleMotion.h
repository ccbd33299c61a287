#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/DisplayGrid.h"

namespace zt {

// Keeps a piece of scenery gently moving around the place where it was put, in whole pixels of the display.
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
    // Swings to that point of the swing, and travels so many seconds on.
    void Apply(float swing, float travel);

    // A share of the period. Below 0, one is derived from the place, so that neighbours are out of step.
    float _phase = -1;
    float _swing = 0;
    // What the object shows: a point of the swing, and the seconds of drift and spin not yet applied.
    float _shownSwing = 0;
    float _travel = 0;
};

} // namespace zt
