/*
 * Builds white masks whose alpha holds the shape and keeps them in the caller's cache. The key
 * must hold each value that the drawing function depends on. Only a quarter of a mask is worked
 * out, then mirrored.
 */
#include "engine/render/raster/Shapes.h"

#include <algorithm>

#include "base/Math.h"

namespace zt::Shapes {
namespace {

constexpr int INNER_SHARE_STEPS = 16;

// `coverage` is given each pixel's distances from the centre, along both axes.
template <class Coverage>
Bitmap SymmetricMask(int size, Coverage coverage) {
    Bitmap mask(size, size);
    // Size 5 has its centre on pixel 2, size 4 between pixels at 1.5; the middle row of an odd
    // size mirrors onto itself.
    float centre = (size - 1) / 2.f;
    for (int y = 0; y <= centre; ++y) {
        uint32_t *upper = mask.Row(y), *lower = mask.Row(size - 1 - y);
        for (int x = 0; x <= centre; ++x) {
            upper[x] = upper[size - 1 - x] = lower[x] = lower[size - 1 - x] =
                Bitmap::WhiteWithAlpha(RoundToInt(255 * Clamp01(coverage(Vec2{centre - x, centre - y}))));
        }
    }
    return mask;
}

} // namespace

const Bitmap& Corners(BitmapCache& cache, int radius, int ringWidth) {
    return cache.Get({BitmapKind::Corners, nullptr, radius, ringWidth}, [=] {
        int border = std::max({radius, ringWidth, 1});
        return SymmetricMask(2 * border + 1, [=](Vec2 offset) {
            float straight = border + 0.5f - radius;
            Vec2 beyond{offset.x - straight, offset.y - straight};
            float outside = beyond.x > 0 && beyond.y > 0 ? beyond.Magnitude() : std::max(beyond.x, beyond.y);
            float depth = radius - outside + 0.5f;
            // Taking away the same shape moved inwards leaves the rim: with a ring of 2, depths 1,
            // 2 and 3 give 1, 1 and 0.
            return Clamp01(depth) - (ringWidth > 0 ? Clamp01(depth - ringWidth) : 0);
        });
    });
}

const Bitmap& Glow(BitmapCache& cache, int diameter, float innerShare) {
    // Rounded to sixteenths, close shares use one cached mask. Stopping at 15 keeps the two ends
    // of the fade apart.
    int inner = std::min(RoundToInt(Clamp01(innerShare) * INNER_SHARE_STEPS), INNER_SHARE_STEPS - 1);
    return cache.Get({BitmapKind::Glow, nullptr, diameter, inner}, [=] {
        float radius = diameter / 2.f;
        return SymmetricMask(diameter, [=](Vec2 offset) {
            float strength = InverseLerp(radius, radius * inner / INNER_SHARE_STEPS, offset.Magnitude());
            return strength * strength;
        });
    });
}

} // namespace zt::Shapes
