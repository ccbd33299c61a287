#include "base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace zt {

Rect Rect::Intersection(const Rect& other) const {
    Vec2 min{std::max(x, other.x), std::max(y, other.y)};
    Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    return Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position};
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float cos = std::cos(radians), sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    Vec2 center = Apply(rect.Center());
    Vec2 half{(std::abs(a * rect.width) + std::abs(c * rect.height)) / 2,
              (std::abs(b * rect.width) + std::abs(d * rect.height)) / 2};
    return Rect::Between(center - half, center + half);
}

Affine Affine::Inverse() const {
    float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, {}};
    Affine inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    inverse.offset = -inverse.ApplyToVector(offset);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            Apply(inner.offset)};
}

} // namespace zt
