#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Object.h"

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
        Vec2 position, scale;
        float rotation = 0;
        float inertiaPerMass = 0.01f;
    };
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    Actor& ActorOf(GameObject& object);
    void DropEmptyActors();
    void Step();
    void Push(Actor& actor);
    void Rebuild(Actor& actor);
    void Pull(Actor& actor);
    void ReportContacts();

    std::unique_ptr<b2World> _world;
    std::vector<Actor> _actors;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Pair> _overlaps;
    int _bodyCount = 0;
    float _unspentTime = 0;
};

} // namespace zt
