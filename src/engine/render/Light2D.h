#pragma once

#include "base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace zt {

// A point light is a glow over whatever is sorted below it. Global lights add up to the tint of everything lit; with
// none, that is full daylight.
class Light2D : public Drawable {
public:
    Light2D() { sortingLayer = SortingLayer::Effects; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    bool global = false;
    // A point light that fades away as the global light nears full daylight.
    bool nightOnly = false;
    Color color;
    float intensity = 1;
    float innerRadius = 0;
    float outerRadius = 0.5f;
    // From 0, nearly even out to the rim, to 1, fading from the inner radius on.
    float falloff = 1;
    // A shape to glow in instead of the disc, at its own size.
    Sprite cookie;
};

} // namespace zt
