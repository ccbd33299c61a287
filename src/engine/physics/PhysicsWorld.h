#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Object.h"
#include "engine/physics/SurfaceRide.h"

class b2Body;
class b2World;

namespace zt {

class Collider;
class GameObject;
class RigidBody;

// Mirrors the scene's colliders and bodies in the simulation, which runs only while there is a body.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Add(RigidBody& body);
    void Remove(Collider& collider);
    void Remove(RigidBody& body);
    // The object's shapes are built anew before the next step.
    void Invalidate(GameObject& object);

    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    void Advance(float seconds);

private:
    // One object with colliders, a body or both.
    struct Actor {
        Ref<GameObject> object;
        Ref<RigidBody> rigidBody;
        std::vector<Ref<Collider>> colliders;
        b2Body* body = nullptr;
        bool stale = true;
        // Where the object stood when its body last agreed with it.
        Affine map;
        Vec2 position, scale;
        float rotation = 0;
        float inertiaPerMass = 0.01f;
        // Out of the solver, riding a surface, with the force for the step.
        std::optional<SurfaceRide> ride;
        Vec2 rideForce;
    };
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    Actor& ActorOf(GameObject& object);
    void DropEmptyActors();
    void Step();
    void Push(Actor& actor);
    void Rebuild(Actor& actor);
    void Pull(Actor& actor);
    bool TryRide(Actor& actor);
    bool KeepsRiding(Actor& actor, Vec2 position, float rotation, Vec2 scale);
    void Ride(Actor& actor);
    void EndRide(Actor& actor, Vec2 force);
    void NoteGroundChange(const b2Body& body);
    void ReportContacts();

    std::unique_ptr<b2World> _world;
    std::vector<Actor> _actors;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Pair> _overlaps;
    int _bodyCount = 0;
    float _unspentTime = 0;
    // Riders share one negative group, so that none could have collided with another.
    int _riders = 0, _rideGroup = 0;
    // Fixed bodies that moved or lost fixtures since the last step: a ride on one ends before the next.
    std::vector<const b2Body*> _changedGround;
    SurfaceRide::Contacts _rideContacts;
};

} // namespace zt
