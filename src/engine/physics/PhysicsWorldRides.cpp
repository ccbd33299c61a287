// The part of the physics world that takes resting goods out of the solver and puts them back.

#include <box2d/box2d.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace zt {

// Only a force along the surface keeps a ride going; anything else that the game does to the body ends it.
bool PhysicsWorld::TryRide(Actor& actor) {
    RigidBody& rigid = *actor.rigidBody;
    if (rigid._angularImpulse != 0 || rigid._force.y != 0) return false;
    actor.ride = SurfaceRide::TryStart(*actor.body, _rideGroup);
    if (!actor.ride) return false;
    ++_riders;
    _rideGroup = actor.ride->Group();
    actor.rideForce = std::exchange(rigid._force, {});
    return true;
}

bool PhysicsWorld::KeepsRiding(Actor& actor, Vec2 position, float rotation, Vec2 scale) {
    RigidBody* rigid = actor.rigidBody;
    if (!rigid || actor.stale || position != actor.position || rotation != actor.rotation) return false;
    if ((scale - actor.scale).SqrMagnitude() > 1e-6f || rigid->velocity != actor.ride->Velocity()) return false;
    if (rigid->angularVelocity != 0 || rigid->_angularImpulse != 0 || rigid->_force.y != 0) return false;
    if (rigid->Mass() != actor.body->GetMass() || rigid->gravityScale != actor.body->GetGravityScale()) return false;
    actor.rideForce = std::exchange(rigid->_force, {});
    return true;
}

void PhysicsWorld::Ride(Actor& actor) {
    if (!actor.ride->Advance(*_world, *actor.body, actor.rideForce, actor.rigidBody->drag, Physics::STEP,
                             _rideContacts)) {
        EndRide(actor, {});
    }
}

void PhysicsWorld::NoteGroundChange(const b2Body& body) {
    if (_riders > 0 && body.GetType() == b2_staticBody && body.GetFixtureList()) _changedGround.push_back(&body);
}

void PhysicsWorld::EndRide(Actor& actor, Vec2 force) {
    actor.ride->End(*actor.body, force);
    actor.ride.reset();
    if (--_riders == 0) _rideGroup = 0;
}

} // namespace zt
