/*
 * Finds the colliders under a point by testing each enabled one, and drives the physics world with
 * the frame's time.
 */
#include "engine/physics/Physics.h"

#include "base/Algorithms.h"
#include "engine/Time.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace zt {

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 worldPoint, const LayerMask& layers) {
    std::vector<Ref<Collider>> hits;
    for (const Ref<Collider>& collider : PhysicsWorld::Get().Colliders()) {
        const GameObject& object = collider->GetObject();
        // These tests need only the object, so they come before the shape test, which has to
        // invert its map.
        if (object.IsDoomed() || (!layers.empty() && !Contains(layers, object.Layer()))) continue;
        if (collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
    return hits;
}

// A frame need not last a whole STEP; the world carries the remainder over.
void Physics::Advance() { PhysicsWorld::Get().Advance(Time::Delta()); }

void RegisterPhysicsTypes(TypeRegistry& types) { types.Add<BoxCollider, CircleCollider, PolygonCollider, RigidBody>(); }

} // namespace zt
