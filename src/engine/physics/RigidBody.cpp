/*
 * Keeps the component in the physics world only while it is enabled, and describes its mass as
 * stored, before Mass() applies its minimum.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace zt {

void RigidBody::Describe(Fields& fields) {
    FIELDS(velocity, angularVelocity, gravityScale, drag, angularDrag, fixedRotation);
    fields.Add("mass", _mass);
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(*this); }
void RigidBody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

} // namespace zt
