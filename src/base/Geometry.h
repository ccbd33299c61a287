#pragma once

#include <algorithm>
#include <cmath>

namespace zt {

// y points up everywhere: in the world, on canvases and on the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec2 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vec2{}; }

    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

// (x, y) is the lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const {
        Vec2 min{std::max(x, other.x), std::max(y, other.y)};
        Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
    }
    bool operator==(const Rect&) const = default;
};

// Distances in from the four sides of a rectangle.
struct Edges {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    bool operator==(const Edges&) const = default;
};

// Maps (x, y) to (a x + c y, b x + d y) + offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 offset;

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + offset; }
    // The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        Vec2 center = Apply(rect.Center());
        Vec2 half{(std::abs(a * rect.width) + std::abs(c * rect.height)) / 2,
                  (std::abs(b * rect.width) + std::abs(d * rect.height)) / 2};
        return Rect::Between(center - half, center + half);
    }
    // A flattened map has no inverse, and gives one that sends everything to the origin.
    Affine Inverse() const {
        float determinant = a * d - b * c;
        if (determinant == 0) return {0, 0, 0, 0, {}};
        Affine inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
        inverse.offset = -inverse.ApplyToVector(offset);
        return inverse;
    }
    // The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, Apply(inner.offset)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace zt
