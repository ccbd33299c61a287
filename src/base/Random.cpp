/*
 * Every draw comes from NextBits, which advances the one state, so the results depend on the seed
 * and on the order of calls.
 */
#include "base/Random.h"

#include "base/Math.h"

namespace zt {

// SplitMix64: neighbouring seeds give unrelated sequences.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
float Random::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span from a very low min to a high max overflows int.
    auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
    // Points in the square's corners are drawn again, which keeps the spread even; about 79% of
    // tries succeed.
    while (true) {
        Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.SqrMagnitude() <= 1) return point;
    }
}

} // namespace zt
