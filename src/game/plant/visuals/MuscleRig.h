#pragma once

#include "engine/Prelude.h"

namespace zt {

class MuscleArea;
class SpriteRenderer;

// Keeps a working muscle's hand on the crank's handle, and leans its body into each turn.
class MuscleRig : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void ReachFor(Vec2 target);

    Ref<MuscleArea> _seat;
    Ref<GameObject> _handle;
    Ref<GameObject> _axle;
    // Where the hand goes when it lets go.
    Ref<GameObject> _rest;
    Ref<GameObject> _torso;
    // The forearm is a child of the upper arm, at the elbow; both point along their x axis.
    Ref<GameObject> _upperArm;
    Ref<GameObject> _forearm;
    float _forearmLength = 0.2f;
    // Degrees for each unit that the handle is away from the axle.
    float _lean = 60;
    std::vector<Ref<SpriteRenderer>> _bareSkin;
    // From 0, at rest, to 1, on the handle.
    float _grip = 0;
};

} // namespace zt
