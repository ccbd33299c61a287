#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace zt {

class GameObject;

struct PointerEvent {
    int pointer = 0;
    // On the screen.
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    // The topmost raycast target under the pointer now, or none.
    Ref<GameObject> hovered{};

    // The position in the local coordinates of an object on any canvas.
    Vec2 PositionIn(const GameObject& object) const;
};

// Implemented by components. A press goes to the nearest object with such a component at or above the one that was
// hit. That object's own rectangle can be hit too, so it needs no graphic.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    // False lets pointers through, as if the component were not there.
    virtual bool HandlesPointers() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down: on release anywhere, or when another object takes the pointer for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the object that was pressed, without a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

// Found like a pointer handler, once a pressed pointer has moved a little.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // False leaves a drag in that direction to a handler further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace zt
