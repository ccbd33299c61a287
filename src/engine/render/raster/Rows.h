#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/render/raster/Bitmap.h"

namespace zt {

// One coordinate of a walk through a bitmap, in fixed point; whole numbers are the centres of pixels.
struct Walk {
    static constexpr int ONE = 1 << 16;

    Walk(float step, float first, float count)
        : step(ToInt(step * ONE)), min(ToInt64(first) * ONE), max(ToInt64(first + count - 1) * ONE) {}

    void Start(float start) { at = ToInt64(std::floor(Clamp(start - 0.5f, -1e6f, 1e6f) * 256 + 0.5f)) * 256; }
    int Clamped() const { return static_cast<int>(Clamp(at, min, max)); }
    static bool IsWhole(int64_t coordinate) { return (coordinate & (ONE - 1)) == 0; }
    // Whether the next `count` steps all land between the ends and short of the last pixel, where clamping changes
    // nothing and the next pixel along is still inside.
    bool StaysInside(int count) const {
        int64_t last = at + step * (count - 1);
        return std::min(at, last) >= min && std::max(at, last) < max;
    }
    int Next() {
        int value = Clamped();
        at += step;
        return value;
    }

    int64_t at = 0, step, min, max;
};

// Premultiplied pixels blended over a row of the target, tinted first. A tint's channels lie between 0 and 1.
void BlendRow(uint32_t* target, const uint32_t* source, int count, Color tint);
// One pixel, tinted, over every pixel of the row.
void FillRow(uint32_t* target, uint32_t pixel, int count, Color tint);
// What a walk through the bitmap meets, filtered or nearest.
void SampleRow(uint32_t* samples, const Bitmap& bitmap, Walk u, Walk v, int count, bool smooth);
// True where a tint leaves an opaque pixel opaque: its alpha's factor, as the kernels work it out, is 256. Asked of
// every row of a patch.
inline bool KeepsOpaque(Color tint) { return tint.a * 256 + 0.5f >= 256; }

} // namespace zt
