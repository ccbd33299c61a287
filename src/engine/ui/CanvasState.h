#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Screen.h"

namespace zt {

// What an object on a canvas inherits from the objects above it.
struct CanvasState {
    Color tint;
    bool greyed = false;
    bool blocksRaycasts = true;
    bool interactable = true;
    // Applied to world coordinates when drawing only, so a pressed button shrinks but its tap area does not.
    Affine look;

    Color Shade(Color color) const;
};

// A component that changes how its object and everything below it is shown.
class ICanvasModifier {
public:
    virtual ~ICanvasModifier() = default;
    virtual void Modify(CanvasState&) const {}
    // Whether the children are clipped to the object's rectangle.
    virtual bool ClipsChildren() const { return false; }
};

} // namespace zt
