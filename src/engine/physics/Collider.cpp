/*
 * Gives each kind of collider its outline in local space and answers point and bounds queries from
 * its shape. Enabling and disabling enter the collider in PhysicsWorld and take it out, while a
 * changed shape is only marked there, to be rebuilt before the next step. Queries use the object's
 * present transform, so they need no physics step first.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

std::vector<Vec2> CornersOf(const Rect& box) {
    // The corners go around the box, as the edge walk in ContainsLocal needs: (0, 0), (2, 0), (2,
    // 1), (0, 1).
    return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
}

} // namespace

void Collider::Describe(Fields& fields) {
    FIELDS(friction, bounciness, collisionGroup);
    fields.Add("center", _offset);
    fields.Add("isTrigger", _isTrigger);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }
void Collider::Invalidate() { PhysicsWorld::Get().Invalidate(GetObject()); }

Ref<RigidBody> Collider::AttachedBody() const { return GetComponent<RigidBody>(); }

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    const Affine& map = GetObject().LocalToWorld();
    // A map with a zero determinant has no inverse, so an object scaled to nothing covers no
    // point.
    bool isFlat = map.a * map.d == map.b * map.c;
    return !isFlat && ContainsLocal(map.Inverse().Apply(worldPoint));
}

// A ray from a point inside crosses the outline an odd number of times.
bool Collider::ContainsLocal(Vec2 point) const {
    std::vector<Vec2> corners = Outline();
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Only edges that span the point's height count. This also skips level edges, for which
        // the division below would be by zero.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        // For (1, 1) in a square from (0, 0) to (2, 2), the right edge is crossed at x = 2 and the
        // left one at x = 0. Only the first lies to the right, so the point is inside.
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

Rect Collider::Bounds() const {
    std::vector<Vec2> corners = Outline();
    // Without corners the result is an empty box at the offset.
    Vec2 min = GetObject().TransformPoint(corners.empty() ? _offset : corners[0]), max = min;
    for (Vec2 corner : corners) {
        Vec2 point = GetObject().TransformPoint(corner);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::Between(min, max);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("box", _size);
}

std::vector<Vec2> BoxCollider::Outline() const {
    // A size of 4 by 2 spans (-2, -1) to (2, 1) before the offset is added.
    Rect box = _size ? Rect::Between(*_size / -2, *_size / 2) : GetObject().LocalRect();
    return CornersOf(Rect::Between(box.Min() + Offset(), box.Max() + Offset()));
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", _radius);
}

std::vector<Vec2> CircleCollider::Outline() const {
    Vec2 reach{_radius, _radius};
    return CornersOf(Rect::Between(Offset() - reach, Offset() + reach));
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("points", _points);
    fields.Add("outlineOf", _outlineOf);
}

void PolygonCollider::Awake() {
    // Points that were given explicitly win over the sprite's outline.
    if (_outlineOf && _points.empty()) SetPathFromSprite(_outlineOf);
}

std::vector<Vec2> PolygonCollider::Outline() const {
    std::vector<Vec2> corners = _points;
    for (Vec2& corner : corners) corner += Offset();
    return corners;
}

} // namespace zt
