/*
 * Mirrors the scene's colliders and rigid bodies in a Box2D world and steps it at a fixed rate.
 * Each object that has either gets one Actor, which holds its Box2D body and the place on which
 * scene and body last agreed. A step pushes scene changes into the bodies, runs the solver, pulls
 * the results back and then tells the listeners about contacts. An actor with a ride takes its
 * place and velocity from the ride instead of the solver. Adding or invalidating only marks an
 * actor stale, and the next Push rebuilds its fixtures.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "base/Algorithms.h"
#include "base/Math.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

constexpr int MAX_STEPS_PER_FRAME = 4;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float RADIANS_PER_DEGREE = b2_pi / 180;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

// In degrees, from where the map sends the x axis.
float WorldRotationOf(const GameObject& object) {
    const Affine& map = object.LocalToWorld();
    return std::atan2(map.b, map.a) / RADIANS_PER_DEGREE;
}

// A mirrored object comes out as turned, with a negative vertical scale.
Vec2 WorldScaleOf(const GameObject& object) {
    const Affine& map = object.LocalToWorld();
    float x = std::hypot(map.a, map.b);
    // The determinant carries the sign. An object flipped left to right has a = -1 and d = 1,
    // which gives the scale (1, -1) here and 180 degrees in WorldRotationOf; together they make
    // the same picture.
    return {x, x > 0 ? (map.a * map.d - map.b * map.c) / x : 0};
}

bool SameMap(const Affine& one, const Affine& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d && one.offset == other.offset;
}

// The solver aborts on a polygon without thickness, which is what an object scaled to nothing has.
bool HasThickness(const std::vector<b2Vec2>& corners) {
    float doubleArea = 0, perimeter = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        b2Vec2 next = corners[(i + 1) % corners.size()];
        doubleArea += b2Cross(corners[i], next);
        perimeter += b2Distance(corners[i], next);
    }
    // The sum is signed by the winding, hence the absolute value. A strip of 1 by 0.004 has a
    // double area of 0.008 against 2.008 * 0.005, so it is refused. Fewer than three corners sum
    // to zero and are refused too.
    return std::abs(doubleArea) > perimeter * b2_linearSlop;
}

void AddFixture(b2Body& body, const Collider& collider, Vec2 scale) {
    b2FixtureDef fixture;
    fixture.isSensor = collider.IsTrigger();
    fixture.friction = collider.friction;
    fixture.restitution = collider.bounciness;
    // Box2D keeps groups in 16 bits. Without the clamp, -40000 would wrap to 25536 and lose the
    // negative sign that lets bodies pass through each other.
    fixture.filter.groupIndex = static_cast<int16>(std::clamp(collider.collisionGroup, -32768, 32767));
    fixture.density = 1;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);

    b2CircleShape circle;
    b2PolygonShape polygon;
    if (auto* round = dynamic_cast<const CircleCollider*>(&collider)) {
        circle.m_p = ToBox(round->Offset() * scale);
        // Box2D has no ellipses, so the larger scale decides: a radius of 0.5 under the scale (2,
        // -3) becomes 1.5.
        circle.m_radius = round->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
        // Written as a negation so that a radius that is not a number is refused as well.
        if (!(circle.m_radius > b2_linearSlop)) return;
        fixture.shape = &circle;
    } else {
        std::vector<Vec2> outline = collider.Outline();
        std::vector<b2Vec2> corners;
        size_t count = std::min<size_t>(outline.size(), b2_maxPolygonVertices);
        // Picks corners evenly around the outline when there are too many: of 12, the eight taken
        // are 0, 1, 3, 4, 6, 7, 9 and 10.
        for (size_t i = 0; i < count; ++i) corners.push_back(ToBox(outline[i * outline.size() / count] * scale));
        if (!HasThickness(corners)) return;
        // Set takes the convex hull of the corners, so the reversed winding of a mirrored shape
        // does not matter.
        polygon.Set(corners.data(), static_cast<int>(count));
        fixture.shape = &polygon;
    }
    // Box2D clones the shape, so the local one may end here.
    body.CreateFixture(&fixture);
}

// Fixtures are rebuilt before every step that follows a collider's removal, so the pointer is good after a step.
Collider* ColliderOf(b2Fixture& fixture) { return reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }
// A body's enabled RigidBody, set whenever its fixtures are built.
RigidBody* RigidBodyOf(b2Fixture& fixture) {
    return reinterpret_cast<RigidBody*>(fixture.GetBody()->GetUserData().pointer);
}

// Both sides of a touching contact, with the bodies that the other side will hear of.
struct Touch {
    Ref<Collider> a, b;
    Ref<RigidBody> bodyOfA, bodyOfB;
};

template <class Pairs, class Report>
void ForBothSides(const Pairs& pairs, Report report) {
    for (const auto& [a, b] : pairs) {
        // The first listener may destroy either side, so both are tested again before the second
        // call.
        if (a && b) Guarded([&] { report(*a, *b); });
        if (a && b) Guarded([&] { report(*b, *a); });
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld& PhysicsWorld::Get() { return PerRun<PhysicsWorld>(); }

// Finds the object's actor or makes one. It marks the actor stale in either case, so whatever is
// added or removed through it leads to a rebuild.
PhysicsWorld::Actor& PhysicsWorld::ActorOf(GameObject& object) {
    auto found = std::find_if(_actors.begin(), _actors.end(), [&](Actor& actor) { return actor.object == &object; });
    Actor& actor = found != _actors.end() ? *found : _actors.emplace_back();
    actor.object = &object;
    actor.stale = true;
    return actor;
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.emplace_back(&collider);
    ActorOf(collider.GetObject()).colliders.emplace_back(&collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    ++_bodyCount;
    ActorOf(body.GetObject()).rigidBody = &body;
}

void PhysicsWorld::Remove(Collider& collider) {
    auto isIt = [&](const Ref<Collider>& other) { return other == &collider; };
    std::erase_if(_colliders, isIt);
    // Going through ActorOf marks the actor stale, so the fixture that still points to this
    // collider is gone before the solver runs again.
    std::erase_if(ActorOf(collider.GetObject()).colliders, isIt);
    DropEmptyActors();
}

void PhysicsWorld::Remove(RigidBody& body) {
    --_bodyCount;
    ActorOf(body.GetObject()).rigidBody = nullptr;
    DropEmptyActors();
}

void PhysicsWorld::DropEmptyActors() {
    std::erase_if(_actors, [&](Actor& actor) {
        if (actor.object && (actor.rigidBody || !actor.colliders.empty())) return false;
        if (actor.ride) {
            actor.ride.reset();
            // The last rider to go frees the shared group.
            if (--_riders == 0) _rideGroup = 0;
        }
        if (!actor.body) return true;
        // Noted while the body still exists, so that the next step can end the rides on it.
        NoteGroundChange(*actor.body);
        _world->DestroyBody(actor.body);
        return true;
    });
}

void PhysicsWorld::Invalidate(GameObject& object) {
    for (Actor& actor : _actors) actor.stale |= actor.object == &object;
}

void PhysicsWorld::Advance(float seconds) {
    // Without a rigid body nothing can move or touch, so mere scenery costs no steps and saves up
    // no time.
    if (_bodyCount == 0) return;
    if (!_world) _world = std::make_unique<b2World>(ToBox(Physics::GRAVITY));
    // Time beyond four steps is dropped. After a frame of half a second the game runs slow for a
    // moment, instead of needing ever more steps to catch up.
    _unspentTime = std::min(_unspentTime + seconds, MAX_STEPS_PER_FRAME * Physics::STEP);
    // The one percent absorbs rounding: a frame of 0.0166 seconds still gets its step and leaves a
    // tiny debt for the next frame.
    for (; _unspentTime > Physics::STEP * 0.99f; _unspentTime -= Physics::STEP) Step();
}

void PhysicsWorld::Step() {
    for (Actor& actor : _actors) Push(actor);
    // This waits until every actor is pushed, because ground that moves may come later in the list
    // than its rider.
    if (!_changedGround.empty()) {
        for (Actor& actor : _actors) {
            if (actor.ride && Contains(_changedGround, actor.ride->Surface())) EndRide(actor, actor.rideForce);
        }
        _changedGround.clear();
    }
    _world->Step(Physics::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Actor& actor : _actors) {
        // The ride moves on before Pull, which copies its position and velocity to the object.
        if (actor.ride) Ride(actor);
        Pull(actor);
    }
    ReportContacts();
}

void PhysicsWorld::Push(Actor& actor) {
    GameObject& object = *actor.object;
    // Most objects stand where the last step left them, which spares working out their place again.
    const Affine& map = object.LocalToWorld();
    bool placed = actor.body && SameMap(map, actor.map);
    Vec2 position = placed ? actor.position : map.offset, scale = placed ? actor.scale : WorldScaleOf(object);
    float rotation = placed ? actor.rotation : WorldRotationOf(object);
    bool moved = !actor.body || position != actor.position || rotation != actor.rotation;
    if (actor.ride && !KeepsRiding(actor, position, rotation, scale)) EndRide(actor, {});
    // A rider's body is left alone until the ride ends.
    if (actor.ride) return;
    if (!actor.body) {
        b2BodyDef definition;
        actor.body = _world->CreateBody(&definition);
    }
    b2Body& body = *actor.body;
    // A place that is not finite never reaches the solver. The body keeps its last good one, and
    // the next step tries again.
    if (moved && ToBox(position).IsValid() && std::isfinite(rotation)) {
        NoteGroundChange(body);
        body.SetTransform(ToBox(position), rotation * RADIANS_PER_DEGREE);
        body.SetAwake(true);
        actor.position = position;
        actor.rotation = rotation;
        actor.map = map;
    } else if (!moved) {
        // The map can differ while the place does not, as after a change of scale. Storing it lets
        // the next step take the short way again.
        actor.map = map;
    }
    // The squared limit ignores changes of scale below 0.001, so rounding does not cause a rebuild
    // on every step.
    if (actor.stale || (scale - actor.scale).SqrMagnitude() > 1e-6f) {
        actor.scale = scale;
        Rebuild(actor);
    }

    RigidBody* rigid = actor.rigidBody;
    if (!rigid) return;
    float mass = rigid->Mass();
    if (body.GetMass() != mass || body.GetInertia() <= 0 || body.IsFixedRotation() != rigid->fixedRotation) {
        body.SetFixedRotation(rigid->fixedRotation);
        b2Vec2 center = body.GetLocalCenter();
        // Box2D wants the inertia about the body's origin, not its center of mass. With mass 2,
        // 0.5 per unit of mass and a center at (1, 0), that is 2 * (0.5 + 1) = 3.
        b2MassData data{mass, center, mass * (actor.inertiaPerMass + center.LengthSquared())};
        body.SetMassData(&data);
    }
    body.SetGravityScale(rigid->gravityScale);
    body.SetLinearDamping(rigid->drag);
    body.SetAngularDamping(rigid->angularDrag);
    // The velocity after the last step is a resting body's too, and setting it again would keep the body awake.
    if (rigid->velocity != FromBox(body.GetLinearVelocity())) body.SetLinearVelocity(ToBox(rigid->velocity));
    if (rigid->angularVelocity != body.GetAngularVelocity() / RADIANS_PER_DEGREE) {
        body.SetAngularVelocity(rigid->angularVelocity * RADIANS_PER_DEGREE);
    }
    // Only a body that the scene has not just moved may start a ride, and one that does skips the
    // forces below.
    if (!moved && TryRide(actor)) return;
    // The exchange empties the stored value, so a push acts in one step even when the frame runs
    // several.
    if (float spin = std::exchange(rigid->_angularImpulse, 0.f); spin != 0) body.ApplyAngularImpulse(spin, true);
    if (Vec2 force = std::exchange(rigid->_force, {}); force != Vec2{}) body.ApplyForceToCenter(ToBox(force), true);
}

void PhysicsWorld::Rebuild(Actor& actor) {
    b2Body& body = *actor.body;
    actor.stale = false;
    NoteGroundChange(body);
    while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
    body.SetType(actor.rigidBody ? b2_dynamicBody : b2_staticBody);
    body.GetUserData().pointer = reinterpret_cast<uintptr_t>(actor.rigidBody.Get());
    body.SetAwake(true);
    // Each new fixture makes Box2D work out the mass from a density of 1. Push puts the rigid
    // body's own mass back right after this.
    for (const Ref<Collider>& collider : actor.colliders) AddFixture(body, *collider, actor.scale);
    if (!actor.rigidBody) return;

    // A body that has lost its colliders still spins as it did with them.
    if (body.GetFixtureList() && !body.IsFixedRotation()) {
        // Takes the offset of the center out again and divides by the mass, which leaves a number
        // that depends on the shape alone: about 0.167 for a square of side 1. The floor keeps it
        // positive.
        actor.inertiaPerMass =
            std::max(body.GetInertia() / body.GetMass() - body.GetLocalCenter().LengthSquared(), 1e-4f);
    }
}

void PhysicsWorld::Pull(Actor& actor) {
    RigidBody* rigid = actor.rigidBody;
    if (!rigid) return;
    if (actor.ride) {
        rigid->velocity = actor.ride->Velocity();
        rigid->angularVelocity = 0;
        actor.object->SetPosition(actor.ride->Position());
        actor.map = actor.object->LocalToWorld();
        actor.position = actor.map.offset;
        return;
    }
    rigid->velocity = FromBox(actor.body->GetLinearVelocity());
    rigid->angularVelocity = actor.body->GetAngularVelocity() / RADIANS_PER_DEGREE;
    // A sleeping body has not moved, so its object is not touched.
    if (!actor.body->IsAwake()) return;

    GameObject& object = *actor.object;
    object.SetPosition(FromBox(actor.body->GetPosition()));
    // Box2D's angle grows past full turns while the stored rotation does not. An angle of 725
    // against a rotation of 4 differs by 721, which the remainder brings down to 1.
    float turn = std::remainder(actor.body->GetAngle() / RADIANS_PER_DEGREE - actor.rotation, 360.f);
    // Under a mirrored parent, a local turn shows the other way round in the world.
    bool mirrored = object.RawParent() && WorldScaleOf(*object.RawParent()).y < 0;
    object.SetRotation(object.Rotation() + (mirrored ? -turn : turn));
    // Read back from the object rather than the body, so that rounding in its transform does not
    // look like a move in the next Push.
    actor.map = object.LocalToWorld();
    actor.position = actor.map.offset;
    actor.rotation = WorldRotationOf(object);
}

// Listeners may create and destroy anything, so the contacts are copied out of the simulation first.
void PhysicsWorld::ReportContacts() {
    std::vector<Pair> overlapping, entered;
    std::vector<Touch> touching;
    auto add = [&](b2Fixture& a, b2Fixture& b) {
        Pair pair{ColliderOf(a), ColliderOf(b)};
        bool isOverlap = pair.first->IsTrigger() || pair.second->IsTrigger();
        if (!isOverlap) return touching.push_back(Touch{pair.first, pair.second, RigidBodyOf(a), RigidBodyOf(b)});
        overlapping.push_back(pair);
        auto isSame = [&](const Pair& known) {
            // The solver may name the two sides in either order, so (A, B) and (B, A) must count
            // as the same pair.
            return std::minmax({known.first.Get(), known.second.Get()}) ==
                   std::minmax({pair.first.Get(), pair.second.Get()});
        };
        if (!AnyOf(_overlaps, isSame)) entered.push_back(pair);
    };
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) add(*contact->GetFixtureA(), *contact->GetFixtureB());
    }
    // Contacts found by rides join the solver's here and are cleared, so that each is reported for
    // one step.
    for (auto& found : {&_rideContacts.touching, &_rideContacts.overlapping}) {
        for (auto [a, b] : *found) add(*a, *b);
        found->clear();
    }
    // Pairs that have parted drop out here, so entering again is reported again.
    _overlaps = std::move(overlapping);

    for (const Touch& touch : touching) {
        if (touch.a && touch.b) Guarded([&] { touch.a->CollisionStay.Raise(Collision{touch.b, touch.bodyOfB}); });
        if (touch.a && touch.b) Guarded([&] { touch.b->CollisionStay.Raise(Collision{touch.a, touch.bodyOfA}); });
    }
    ForBothSides(entered, [](Collider& self, Collider& other) { self.TriggerEntered.Raise(&other); });
}

} // namespace zt
