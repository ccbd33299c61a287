/*
 * Builds a map whose pairs (a, b) and (c, d) are the scaled and turned x and y axes.
 */
#include "base/Geometry.h"

#include <numbers>

namespace zt {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position};
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float cos = std::cos(radians), sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position};
}

} // namespace zt
