#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zt {

// Truncates towards zero and saturates; NaN gives 0. Every float-to-integer conversion goes through here.
template <class Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

inline int ToInt(double value) { return Saturate<int>(value); }
inline int64_t ToInt64(double value) { return Saturate<int64_t>(value); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

// Unlike std::clamp, bounds in the wrong order are harmless. NaN passes through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
// NaN gives 0, so the result is always safe to draw with.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

inline float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}
// One step of a critically damped spring, which nears the target in about smoothTime and never passes it.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    float omega = 2 / std::fmax(0.0001f, smoothTime);
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float offset = current - target;
    float push = (velocity + omega * offset) * deltaTime;
    float next = target + (offset + push) * decay;
    bool overshoots = (target > current) == (next > target);
    velocity = overshoots ? 0 : (velocity - omega * push) * decay;
    return overshoots ? target : next;
}
// The value wrapped into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline bool Approximately(float a, float b) {
    return std::abs(b - a) <= std::fmax(1e-6f * std::fmax(std::abs(a), std::abs(b)), 1e-37f);
}

} // namespace zt
