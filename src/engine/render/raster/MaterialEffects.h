#pragma once

#include "base/Color.h"

namespace zt {

class Material;
class PixelBox;

// What a material comes to at one moment.
struct MaterialEffects {
    // Clips and shakes the box, and returns the rest for its painter to apply.
    static MaterialEffects Apply(const Material* material, float time, PixelBox& box);

    Color tint;
    // Added on top of the picture, and drawn around it.
    Color glow = Color::Clear;
    Color outline = Color::Clear;
    float greyscale = 0;
};

} // namespace zt
