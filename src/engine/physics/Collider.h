#pragma once

#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace zt {

class Collider;
class RigidBody;

// The other side of a contact.
struct Collision {
    Ref<Collider> collider;
    // None when the other side is fixed.
    Ref<RigidBody> rigidBody;
};

// A shape in its object's local space. With a RigidBody on the same object it moves with the body; without one it is
// fixed scenery, or only a target for point queries.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    // Bodies pass through a trigger.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Reshape(_isTrigger, isTrigger); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Reshape(_offset, offset); }
    Ref<RigidBody> AttachedBody() const;

    bool OverlapPoint(Vec2 worldPoint) const;
    // The upright box around it, in the world.
    Rect Bounds() const;
    // The corners in local space, the offset included.
    virtual std::vector<Vec2> Outline() const = 0;

    float friction = 0.4f;
    float bounciness = 0;
    // Bodies whose colliders share a negative group pass through each other, as a stream of goods on a belt does.
    int collisionGroup = 0;
    // Both sides hear of a contact, after the physics step: on every step while they touch, or once when one enters
    // the other's trigger.
    Event<Collision> CollisionStay;
    Event<Collider*> TriggerEntered;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual bool ContainsLocal(Vec2 point) const;

    template <class T>
    void Reshape(T& member, T value) {
        member = std::move(value);
        Invalidate();
    }

private:
    void Invalidate();

    Vec2 _offset;
    bool _isTrigger = false;
};

// Without a size of its own, it is its object's rectangle.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void SetSize(Vec2 size) { Reshape(_size, std::optional(size)); }
    std::vector<Vec2> Outline() const override;

private:
    std::optional<Vec2> _size;
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    // The square around the circle.
    std::vector<Vec2> Outline() const override;

private:
    bool ContainsLocal(Vec2 point) const override { return (point - Offset()).Magnitude() <= _radius; }

    float _radius = 0.5f;
};

// Point queries use the exact polygon; bodies collide with a convex one of up to eight of its corners.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void SetPath(std::vector<Vec2> points) { Reshape(_points, std::move(points)); }
    void SetPathFromSprite(Sprite sprite) { SetPath(sprite ? sprite.ConvexOutline() : std::vector<Vec2>()); }
    std::vector<Vec2> Outline() const override;

private:
    void Awake() override;

    std::vector<Vec2> _points;
    Sprite _outlineOf;
};

} // namespace zt
