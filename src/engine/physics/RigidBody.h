#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace zt {

// Lets gravity and collisions move its object. Setting the object's position or rotation teleports the body.
class RigidBody : public Component {
public:
    void Describe(Fields& fields) override;

    float Mass() const { return _mass > MIN_MASS ? _mass : MIN_MASS; }
    void SetMass(float mass) { _mass = mass; }

    // Acts during the next physics step.
    void AddForce(Vec2 force) { _force += force; }
    void AddImpulse(Vec2 impulse) { velocity += impulse / Mass(); }
    void AddAngularImpulse(float impulse) { _angularImpulse += impulse; }

    Vec2 velocity;
    // Degrees per second, anticlockwise.
    float angularVelocity = 0;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;

private:
    friend class PhysicsWorld;
    static constexpr float MIN_MASS = 1e-4f;

    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1;
    Vec2 _force;
    float _angularImpulse = 0;
};

} // namespace zt
