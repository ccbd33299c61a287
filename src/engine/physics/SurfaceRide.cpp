#include "engine/physics/SurfaceRide.h"

#include <cmath>

#include <box2d/box2d.h>

namespace zt {
namespace {

// The least turn of the contact's normal from upright, and the least vertical or angular speed, that a ride allows.
constexpr float UPRIGHT = 1e-6f;
constexpr float RESTING_SPEED = 1e-4f;
constexpr float RESTING_SPIN = 1e-3f;
// The solver corrects the height and the turn of a body that sinks into its surface by more than the slop; a body
// rides once both points of the contact are within this much of it, so that it would correct nothing more.
constexpr float SETTLED = 1e-5f;
// Faster than this a step could pass things by, which only the solver catches.
constexpr float MAX_STEP_LENGTH = 0.5f;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

// The span in x of the surface's upward face, when it has one.
std::optional<std::pair<float, float>> TopFace(const b2Fixture& surface) {
    if (surface.GetType() != b2Shape::e_polygon) return {};
    const auto& polygon = static_cast<const b2PolygonShape&>(*surface.GetShape());
    const b2Transform& place = surface.GetBody()->GetTransform();
    for (int i = 0; i < polygon.m_count; ++i) {
        b2Vec2 normal = b2Mul(place.q, polygon.m_normals[i]);
        if (std::abs(normal.x) > UPRIGHT || normal.y < 0) continue;
        float a = b2Mul(place, polygon.m_vertices[i]).x;
        float b = b2Mul(place, polygon.m_vertices[(i + 1) % polygon.m_count]).x;
        return std::pair{std::min(a, b), std::max(a, b)};
    }
    return {};
}

b2AABB BoxOf(const b2Fixture& fixture, const b2Transform& place) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, place, 0);
    return box;
}

// Every fixture around the rider that it touches: triggers are reported, and a solid that it would collide with ends
// the ride.
class Neighbours : public b2QueryCallback {
public:
    Neighbours(b2Fixture& rider, const b2Transform& place, const b2Fixture* surface, SurfaceRide::Contacts& contacts)
        : _rider(rider), _place(place), _surface(surface), _contacts(contacts) {}

    bool blocked = false;

    bool ReportFixture(b2Fixture* other) override {
        if (other == _surface || other->GetBody() == _rider.GetBody()) return true;
        const b2Filter &mine = _rider.GetFilterData(), &theirs = other->GetFilterData();
        if (mine.groupIndex == theirs.groupIndex && mine.groupIndex < 0) return true;
        if (!(mine.maskBits & theirs.categoryBits) || !(mine.categoryBits & theirs.maskBits)) return true;
        if (!b2TestOverlap(_rider.GetShape(), 0, other->GetShape(), 0, _place, other->GetBody()->GetTransform()))
            return true;
        if (other->IsSensor()) {
            _contacts.overlapping.emplace_back(other, &_rider);
            return true;
        }
        blocked = true;
        return false;
    }

private:
    b2Fixture& _rider;
    const b2Transform& _place;
    const b2Fixture* _surface;
    SurfaceRide::Contacts& _contacts;
};

} // namespace

std::optional<SurfaceRide> SurfaceRide::TryStart(b2Body& body, int rideGroup) {
    b2Fixture* own = body.GetFixtureList();
    if (body.GetType() != b2_dynamicBody || !body.IsAwake() || !body.IsEnabled() || body.IsBullet()) return {};
    if (!own || own->GetNext() || own->IsSensor() || !(body.GetGravityScale() > 0)) return {};
    int group = own->GetFilterData().groupIndex;
    if (group >= 0 || (rideGroup != 0 && group != rideGroup)) return {};
    b2Vec2 velocity = body.GetLinearVelocity();
    if (std::abs(velocity.y) > RESTING_SPEED || std::abs(body.GetAngularVelocity()) > RESTING_SPIN) return {};
    // A body that slows to a stop is for the solver to put to sleep.
    if (!(velocity.Length() > b2_linearSleepTolerance)) return {};

    b2Contact* resting = nullptr;
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (!edge->contact->IsTouching() || !edge->contact->IsEnabled()) continue;
        if (resting) return {};
        resting = edge->contact;
    }
    if (!resting || resting->GetFriction() != 0 || resting->GetManifold()->pointCount != 2) return {};
    bool ownIsA = resting->GetFixtureA() == own;
    b2Fixture* surface = ownIsA ? resting->GetFixtureB() : resting->GetFixtureA();
    if (surface->IsSensor() || surface->GetBody()->GetType() != b2_staticBody) return {};
    b2WorldManifold manifold;
    resting->GetWorldManifold(&manifold);
    b2Vec2 up = ownIsA ? -manifold.normal : manifold.normal;
    auto top = TopFace(*surface);
    if (std::abs(up.x) > UPRIGHT || up.y < 0 || !top) return {};
    for (float separation : manifold.separations) {
        if (separation < -b2_linearSlop - SETTLED) return {};
    }
    b2AABB box = BoxOf(*own, body.GetTransform());
    if (box.lowerBound.x < top->first || box.upperBound.x > top->second) return {};

    SurfaceRide ride;
    ride._surface = surface;
    std::tie(ride._surfaceLeft, ride._surfaceRight) = *top;
    ride._center = FromBox(body.GetWorldCenter());
    ride._position = FromBox(body.GetPosition());
    ride._centerToOrigin = FromBox(b2Mul(body.GetTransform().q, body.GetLocalCenter()));
    ride._velocity = {velocity.x, 0};
    ride._angle = body.GetAngle();
    ride._group = group;
    body.SetEnabled(false);
    return ride;
}

const b2Body* SurfaceRide::Surface() const { return _surface->GetBody(); }

void SurfaceRide::End(b2Body& body, Vec2 force) const {
    body.SetTransform(ToBox(_position), _angle);
    body.SetEnabled(true);
    body.SetLinearVelocity(ToBox(_velocity));
    body.SetAngularVelocity(0);
    body.SetAwake(true);
    if (force != Vec2{}) body.ApplyForceToCenter(ToBox(force), true);
}

bool SurfaceRide::Advance(b2World& world, b2Body& body, Vec2 force, float drag, float seconds, Contacts& contacts) {
    // The solver's sums, in its order, so that the ride goes exactly where the solver would have taken it: the
    // surface takes up gravity, and without friction it leaves the speed along it alone.
    const float h = seconds;
    const float inverseMass = body.GetMass() > 0 ? 1.0f / body.GetMass() : 0;
    _velocity.x += h * inverseMass * force.x;
    _velocity.x *= 1.0f / (1.0f + h * drag);
    _center.x += h * _velocity.x;
    _position.x = _center.x - _centerToOrigin.x;
    if (std::abs(h * _velocity.x) > MAX_STEP_LENGTH || !(std::abs(_velocity.x) > b2_linearSleepTolerance)) return false;

    b2Fixture& own = *body.GetFixtureList();
    const b2Transform place(ToBox(_position), b2Rot(_angle));
    b2AABB box = BoxOf(own, place);
    if (box.lowerBound.x < _surfaceLeft || box.upperBound.x > _surfaceRight) return false;
    contacts.touching.emplace_back(_surface, &own);
    Neighbours neighbours(own, place, _surface, contacts);
    world.QueryAABB(&neighbours, box);
    return !neighbours.blocked;
}

} // namespace zt
