#pragma once

#include "base/Math.h"

namespace zt {

// A number, a vector or a colour on its way from one value to another. A single number fills every channel, so it
// also serves as a uniform scale.
class TweenValue {
public:
    TweenValue() : TweenValue(0.f) {}
    TweenValue(float value) : _channels{value, value, value, value} {}
    TweenValue(Vec2 value) : _channels{value.x, value.y, 0, 0} {}
    TweenValue(Color value) : _channels(value) {}

    float AsFloat() const { return _channels.r; }
    Vec2 AsVec2() const { return {_channels.r, _channels.g}; }
    Color AsColor() const { return _channels; }

    // Lands on `to` exactly.
    TweenValue Towards(const TweenValue& to, float t) const {
        return t == 1 ? to : TweenValue(LerpUnclamped(_channels, to._channels, t));
    }
    TweenValue operator+(const TweenValue& other) const {
        Color a = _channels, b = other._channels;
        return Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    TweenValue operator*(const TweenValue& other) const { return _channels * other._channels; }
    bool operator==(const TweenValue&) const = default;

private:
    Color _channels;
};

} // namespace zt
