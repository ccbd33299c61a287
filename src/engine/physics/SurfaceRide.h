#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"

class b2Body;
class b2Fixture;
class b2World;

namespace zt {

// A body that rests upright on one fixed, flat and frictionless surface, such as a good on a belt, moves only along
// it: its speed follows the solver's own sums for force and drag, and its height and turn stay. Such a body leaves
// the solver while it rides, because the solver's cost for each of a few hundred lone bodies is what a busy conveyor
// pays for. It returns to the solver as soon as anything else could act on it.
class SurfaceRide {
public:
    // The pairs of fixtures that the solver would have reported for the step.
    struct Contacts {
        std::vector<std::pair<b2Fixture*, b2Fixture*>> touching, overlapping;
    };

    // A ride for a body that the last step left resting so, with no other contact.
    static std::optional<SurfaceRide> TryStart(b2Body& body, int rideGroup);
    // Puts the body back into the solver as it stands, with the force still to act on it.
    void End(b2Body& body, Vec2 force) const;
    // One step of the given length under the force. False when the body no longer rides: off the end of the surface,
    // or against a solid that it would collide with.
    bool Advance(b2World& world, b2Body& body, Vec2 force, float drag, float seconds, Contacts& contacts);

    Vec2 Position() const { return _position; }
    Vec2 Velocity() const { return _velocity; }
    int Group() const { return _group; }
    const b2Body* Surface() const;

private:
    // The fixed surface; it stays while the ride lasts, because a ride ends when any fixed fixture changes.
    b2Fixture* _surface = nullptr;
    float _surfaceLeft = 0, _surfaceRight = 0;
    // The centre of mass moves, as in the solver, and the origin keeps its distance from it.
    Vec2 _center, _centerToOrigin, _position, _velocity;
    float _angle = 0;
    int _group = 0;
};

} // namespace zt
