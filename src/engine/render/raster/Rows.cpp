#include "engine/render/raster/Rows.h"

#include <cstring>

namespace zt {
namespace {

// Four pixels at a time. Their blue and red, or their green and alpha, fill the sixteen-bit lanes.
using Pixels = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));
using PixelBytes = uint8_t __attribute__((vector_size(8)));

constexpr uint32_t EVEN_BYTES = 0x00ff00ff;
constexpr uint64_t BOTH_ALPHAS = 0xff000000ff000000;

uint32_t Factor(float channel) { return static_cast<uint32_t>(channel * 256 + 0.5f); }

// Factors from 0 to 256.
struct Factors {
    Lanes blueRed;
    Lanes greenAlpha;
};

Factors ToFactors(Color color) {
    return {Lanes(Pixels{} + (Factor(color.b) | Factor(color.r) << 16)),
            Lanes(Pixels{} + (Factor(color.g) | Factor(color.a) << 16))};
}

[[gnu::always_inline]] inline Pixels Scale(Pixels pixels, Factors factors) {
    Lanes blueRed = ((Lanes(pixels) & 255) * factors.blueRed + 128) >> 8;
    Lanes greenAlpha = ((Lanes(pixels) >> 8) * factors.greenAlpha + 128) & 0xff00;
    return Pixels(blueRed | greenAlpha);
}

[[gnu::always_inline]] inline Pixels Over(Pixels source, Pixels target) {
    Pixels keep = 256 - (source >> 24) - (source >> 31);
    Lanes both = Lanes(keep | keep << 16);
    return Pixels(__builtin_elementwise_add_sat(Bytes(source), Bytes(Scale(target, {both, both}))));
}

// A step of 0 repeats the first four source pixels.
template <bool TINTED>
void Blend(uint32_t* target, const uint32_t* source, int step, int count, Factors tint) {
    for (; count >= 4; count -= 4, target += 4, source += step) {
        Pixels pixels, below;
        std::memcpy(&pixels, source, sizeof pixels);
        if (!(Halves(pixels)[0] | Halves(pixels)[1])) continue;
        if (TINTED) pixels = Scale(pixels, tint);
        if ((Halves(pixels)[0] & Halves(pixels)[1] & BOTH_ALPHAS) != BOTH_ALPHAS) {
            std::memcpy(&below, target, sizeof below);
            pixels = Over(pixels, below);
        }
        std::memcpy(target, &pixels, sizeof pixels);
    }
    for (int i = 0; i < count; ++i) target[i] = Over(Scale(Pixels{source[i]}, tint), Pixels{target[i]})[0];
}

[[gnu::always_inline]] inline uint32_t Mix(uint32_t from, uint32_t to, uint32_t share) {
    uint32_t even = (from & EVEN_BYTES) * (256 - share) + (to & EVEN_BYTES) * share;
    uint32_t odd = (from >> 8 & EVEN_BYTES) * (256 - share) + (to >> 8 & EVEN_BYTES) * share;
    return (even >> 8 & EVEN_BYTES) | (odd & ~EVEN_BYTES);
}

// Two pixels, a channel to a lane: the first in lanes 0 to 3.
[[gnu::always_inline]] inline Lanes Widen(uint32_t first, uint32_t second) {
    uint64_t both = first | uint64_t{second} << 32;
    PixelBytes bytes;
    std::memcpy(&bytes, &both, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

// Mix(Mix(a, b, across), Mix(c, d, across), down), with all four channels at once.
[[gnu::always_inline]] inline uint32_t MixSquare(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint16_t across,
                                                 uint16_t down) {
    Lanes left = Widen(a, c), right = Widen(b, d);
    Lanes rows = (left * static_cast<uint16_t>(256 - across) + right * across) >> 8;
    Lanes swapped = __builtin_shufflevector(rows, rows, 4, 5, 6, 7, 0, 1, 2, 3);
    Lanes mixed = (rows * static_cast<uint16_t>(256 - down) + swapped * down) >> 8;
    PixelBytes narrowed = __builtin_convertvector(mixed, PixelBytes);
    uint32_t pixel;
    std::memcpy(&pixel, &narrowed, sizeof pixel);
    return pixel;
}

// Each sample mixes the four pixels around where the walks are.
template <bool CLAMPED>
void MixSquares(uint32_t* samples, const uint32_t* origin, int stride, Walk u, Walk v, int count) {
    for (int i = 0; i < count; ++i) {
        int x = CLAMPED ? u.Next() : static_cast<int>(u.at), y = CLAMPED ? v.Next() : static_cast<int>(v.at);
        if (!CLAMPED) {
            u.at += u.step;
            v.at += v.step;
        }
        uint32_t across = x >> 8 & 255, down = y >> 8 & 255;
        const uint32_t* upper = origin + (y >> 16) * stride + (x >> 16);
        const uint32_t* lower = down ? upper + stride : upper;
        uint32_t a = upper[0], b = upper[across != 0], c = lower[0], d = lower[across != 0];
        // Flat art is mostly areas of one colour.
        samples[i] = ((a ^ b) | (a ^ c) | (a ^ d)) ? MixSquare(a, b, c, d, across, down) : a;
    }
}

// Each pixel `share` of the way from one row to the other, as Mix does, four at a time.
void MixRows(uint32_t* samples, const uint32_t* from, const uint32_t* to, uint32_t share, int count) {
    const Lanes keep = Lanes{} + static_cast<uint16_t>(256 - share), take = Lanes{} + static_cast<uint16_t>(share);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Pixels first, second;
        std::memcpy(&first, from + i, sizeof first);
        std::memcpy(&second, to + i, sizeof second);
        Lanes blueRed = ((Lanes(first) & 255) * keep + (Lanes(second) & 255) * take) >> 8;
        Lanes greenAlpha = ((Lanes(first) >> 8) * keep + (Lanes(second) >> 8) * take) & 0xff00;
        Pixels mixed = Pixels(blueRed | greenAlpha);
        std::memcpy(samples + i, &mixed, sizeof mixed);
    }
    for (; i < count; ++i) samples[i] = Mix(from[i], to[i], share);
}

} // namespace

void BlendRow(uint32_t* target, const uint32_t* source, int count, Color tint) {
    (tint == Color::White ? Blend<false> : Blend<true>)(target, source, 4, count, ToFactors(tint));
}

void FillRow(uint32_t* target, uint32_t pixel, int count, Color tint) {
    pixel = Scale(Pixels{pixel}, ToFactors(tint))[0];
    if (!pixel) return;
    if (pixel >> 24 == 255) return (void)std::fill_n(target, count, pixel);
    // Over() with the one pixel's share of what lies below worked out once, as a dimmed screen fills whole rows.
    const Pixels source = Pixels{} + pixel;
    const uint32_t keep = 256 - (pixel >> 24) - (pixel >> 31);
    const Lanes both = Lanes(Pixels{} + (keep | keep << 16));
    auto over = [&](Pixels below) {
        return Pixels(__builtin_elementwise_add_sat(Bytes(source), Bytes(Scale(below, {both, both}))));
    };
    for (; count >= 4; count -= 4, target += 4) {
        Pixels below;
        std::memcpy(&below, target, sizeof below);
        below = over(below);
        std::memcpy(target, &below, sizeof below);
    }
    for (int i = 0; i < count; ++i) target[i] = over(Pixels{target[i]})[0];
}

void SampleRow(uint32_t* samples, const Bitmap& bitmap, Walk u, Walk v, int count, bool smooth) {
    const uint32_t* origin = bitmap.Row(0);
    int stride = bitmap.Stride();
    if (!smooth) {
        for (int i = 0; i < count; ++i) {
            samples[i] = origin[((v.Next() + Walk::ONE / 2) >> 16) * stride + ((u.Next() + Walk::ONE / 2) >> 16)];
        }
        return;
    }
    // A picture moved by part of a pixel along one axis only, or stretched along the other, mixes two whole rows.
    bool alongRow = v.step == 0 && u.step == Walk::ONE;
    if (alongRow && u.at >= u.min && u.at + int64_t{count - 1} * Walk::ONE <= u.max) {
        int y = v.Clamped();
        uint32_t across = u.at >> 8 & 255, down = y >> 8 & 255;
        const uint32_t* upper = origin + (y >> 16) * stride + (u.at >> 16);
        if (!across) return MixRows(samples, upper, down ? upper + stride : upper, down, count);
        if (!down) return MixRows(samples, upper, upper + 1, across, count);
    }
    // Most rows of a turned picture stay inside it from end to end, and need no clamping on the way.
    if (u.StaysInside(count) && v.StaysInside(count)) return MixSquares<false>(samples, origin, stride, u, v, count);
    MixSquares<true>(samples, origin, stride, u, v, count);
}

bool KeepsOpaque(Color tint) { return Factor(tint.a) >= 256; }

} // namespace zt
