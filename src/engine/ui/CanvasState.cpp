/*
 * Greys a colour towards a warm light grey, alpha kept, before multiplying by the inherited tint.
 */
#include "engine/ui/CanvasState.h"

#include "base/Math.h"

namespace zt {

Color CanvasState::Shade(Color color) const {
    if (greyed) {
        float grey = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 0.85f, 0.25f);
        color = Lerp(color, Color{grey, grey * 0.97f, grey * 0.95f, color.a}, 0.88f);
    }
    return color * tint;
}

} // namespace zt
