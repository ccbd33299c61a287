#include "engine/render/raster/Rows.h"

#include <cstring>

namespace zt {
namespace {

// Four pixels at a time. Their blue and red, or their green and alpha, fill the sixteen-bit lanes.
using Pixels = uint32_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using Signed = int16_t __attribute__((vector_size(16)));
using Wide = int32_t __attribute__((vector_size(32)));
using Floats = float __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));
using PixelBytes = uint8_t __attribute__((vector_size(8)));

constexpr uint32_t EVEN_BYTES = 0x00ff00ff;
constexpr uint64_t BOTH_ALPHAS = 0xff000000ff000000;

// Factors from 0 to 256.
struct Factors {
    Lanes blueRed;
    Lanes greenAlpha;
};

// Each channel's factor, channel * 256 + 0.5 rounded down, at once: a tint's channels lie between 0 and 1.
Factors ToFactors(Color color) {
    Floats channels{color.r, color.g, color.b, color.a};
    Lanes factors = Lanes(__builtin_convertvector(channels * 256 + 0.5f, Ints));
    return {__builtin_shufflevector(factors, factors, 4, 0, 4, 0, 4, 0, 4, 0),
            __builtin_shufflevector(factors, factors, 2, 6, 2, 6, 2, 6, 2, 6)};
}

[[gnu::always_inline]] inline Pixels Load(const uint32_t* pixels) {
    Pixels group;
    std::memcpy(&group, pixels, sizeof group);
    return group;
}

[[gnu::always_inline]] inline void Store(uint32_t* pixels, Pixels group) { std::memcpy(pixels, &group, sizeof group); }

// The first one to three pixels of a group, the rest clear.
[[gnu::always_inline]] inline Pixels LoadPart(const uint32_t* pixels, int count) {
    Pixels group{pixels[0], 0, 0, 0};
    if (count > 1) group[1] = pixels[1];
    if (count > 2) group[2] = pixels[2];
    return group;
}

[[gnu::always_inline]] inline void StorePart(uint32_t* pixels, Pixels group, int count) {
    pixels[0] = group[0];
    if (count > 1) pixels[1] = group[1];
    if (count > 2) pixels[2] = group[2];
}

[[gnu::always_inline]] inline Pixels Scale(Pixels pixels, Factors factors) {
    Lanes blueRed = ((Lanes(pixels) & 255) * factors.blueRed + 128) >> 8;
    Lanes greenAlpha = ((Lanes(pixels) >> 8) * factors.greenAlpha + 128) & 0xff00;
    return Pixels(blueRed | greenAlpha);
}

[[gnu::always_inline]] inline Pixels Add(Pixels pixels, Pixels below) {
    return Pixels(__builtin_elementwise_add_sat(Bytes(pixels), Bytes(below)));
}

// What lies below keeps 256 - alpha - (alpha >= 128) of 256: none of it under an opaque pixel.
[[gnu::always_inline]] inline Factors Keeps(Pixels pixels) {
    Pixels keep = 256 - (pixels >> 24) - (pixels >> 31);
    Lanes both = Lanes(keep | keep << 16);
    return {both, both};
}

[[gnu::always_inline]] inline Pixels Over(Pixels source, Pixels target) {
    return Add(source, Scale(target, Keeps(source)));
}

// White leaves a pixel as it is, and a tint with no alpha adds light, which hides nothing below.
enum class Mode { Plain, Tinted, Added };

template <Mode MODE>
[[gnu::always_inline]] inline Pixels Blended(Pixels pixels, Pixels below, Factors tint) {
    if (MODE != Mode::Plain) pixels = Scale(pixels, tint);
    return MODE == Mode::Added ? Add(pixels, below) : Over(pixels, below);
}

// Blended(), passing over what is clear and covering with what is opaque without reading below. `below` reads the
// group below only when it is needed.
template <Mode MODE, class F>
[[gnu::always_inline]] inline bool BlendGroup(Pixels& pixels, F below, Factors tint) {
    if (!(Halves(pixels)[0] | Halves(pixels)[1])) return false;
    if (MODE == Mode::Added) {
        pixels = Blended<MODE>(pixels, below(), tint);
        return true;
    }
    if (MODE == Mode::Tinted) pixels = Scale(pixels, tint);
    if ((Halves(pixels)[0] & Halves(pixels)[1] & BOTH_ALPHAS) != BOTH_ALPHAS) pixels = Over(pixels, below());
    return true;
}

template <Mode MODE>
void Blend(uint32_t* target, const uint32_t* source, int count, Factors tint) {
    if (count < 4) {
        if (count > 0) StorePart(target, Blended<MODE>(LoadPart(source, count), LoadPart(target, count), tint), count);
        return;
    }
    // The last four, which may overlap the group before them, are worked out before that group changes them.
    const Pixels lastBelow = Load(target + count - 4);
    Pixels last = Load(source + count - 4);
    if (!BlendGroup<MODE>(last, [&] { return lastBelow; }, tint)) last = lastBelow;
    for (int i = 0; i < count - 4; i += 4) {
        Pixels pixels = Load(source + i);
        if (BlendGroup<MODE>(pixels, [&] { return Load(target + i); }, tint)) Store(target + i, pixels);
    }
    Store(target + count - 4, last);
}

// Each pixel of the row becomes what `blend` makes of it, four at a time.
template <class F>
[[gnu::always_inline]] inline void Change(uint32_t* target, int count, F blend) {
    if (count < 4) {
        if (count > 0) StorePart(target, blend(LoadPart(target, count)), count);
        return;
    }
    Pixels last = blend(Load(target + count - 4));
#pragma clang loop unroll_count(2)
    for (int i = 0; i < count - 4; i += 4) Store(target + i, blend(Load(target + i)));
    Store(target + count - 4, last);
}

[[gnu::always_inline]] inline uint32_t Mix(uint32_t from, uint32_t to, uint32_t share) {
    uint32_t even = (from & EVEN_BYTES) * (256 - share) + (to & EVEN_BYTES) * share;
    uint32_t odd = (from >> 8 & EVEN_BYTES) * (256 - share) + (to >> 8 & EVEN_BYTES) * share;
    return (even >> 8 & EVEN_BYTES) | (odd & ~EVEN_BYTES);
}

// Two pixels, a channel to a lane: the first in lanes 0 to 3.
[[gnu::always_inline]] inline Signed Widen(uint32_t first, uint32_t second) {
    uint64_t both = first | uint64_t{second} << 32;
    PixelBytes bytes;
    std::memcpy(&bytes, &both, sizeof bytes);
    return __builtin_convertvector(bytes, Signed);
}

// (from * (256 - share) + to * share) / 256, rounded down, is from + (to - from) * share / 256, rounded down: with the
// difference doubled and the share scaled by 128, the product's upper half.
[[gnu::always_inline]] inline Signed Towards(Signed from, Signed to, Signed share) {
    Wide product = __builtin_convertvector((to - from) * 2, Wide) * __builtin_convertvector(share, Wide);
    return from + __builtin_convertvector(product >> 16, Signed);
}

// Mix(Mix(a, b, across), Mix(c, d, across), down), with all four channels at once.
[[gnu::always_inline]] inline uint32_t MixSquare(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t across,
                                                 uint32_t down) {
    Signed shares = Signed(Pixels{across << 7, down << 7});
    Signed rows = Towards(Widen(a, c), Widen(b, d), __builtin_shufflevector(shares, shares, 0, 0, 0, 0, 0, 0, 0, 0));
    // Only the first four lanes of the second mix are kept.
    Signed mixed = Towards(rows, __builtin_shufflevector(rows, rows, 4, 5, 6, 7, 0, 1, 2, 3),
                           __builtin_shufflevector(shares, shares, 2, 2, 2, 2, 4, 5, 6, 7));
    mixed = __builtin_elementwise_min(__builtin_elementwise_max(mixed, Signed{}), Signed{} + 255);
    PixelBytes narrowed = __builtin_convertvector(mixed, PixelBytes);
    uint32_t pixel;
    std::memcpy(&pixel, &narrowed, sizeof pixel);
    return pixel;
}

// Two pixels side by side.
[[gnu::always_inline]] inline uint64_t Pair(const uint32_t* pixels) {
    uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

// Two pixels, a channel to a lane: the first in lanes 0 to 3.
[[gnu::always_inline]] inline Signed Widen(Pixels pixels, int first, int second) {
    return __builtin_convertvector(PixelBytes(Halves(Pixels{pixels[first], pixels[second]})[0]), Signed);
}

// MixSquare() of two squares, whose upper pixels `upper` holds, and their lower ones `lower`, with the first one's
// shares in lanes 0 to 3.
[[gnu::always_inline]] inline uint64_t MixTwoSquares(Pixels upper, Pixels lower, Signed across, Signed down) {
    Signed top = Towards(Widen(upper, 0, 2), Widen(upper, 1, 3), across);
    Signed bottom = Towards(Widen(lower, 0, 2), Widen(lower, 1, 3), across);
    Signed mixed = Towards(top, bottom, down);
    mixed = __builtin_elementwise_min(__builtin_elementwise_max(mixed, Signed{}), Signed{} + 255);
    return uint64_t(__builtin_convertvector(mixed, PixelBytes));
}

// Four samples at a time, inside the picture, short of its last pixels: where all four squares are of one colour
// each, as flat art mostly is, that colour, and otherwise each square mixed as MixSquare() does, two at a time.
int MixSquaresByFours(uint32_t* samples, const uint32_t* origin, int stride, Walk u, Walk v, int count) {
    const Ints steps{0, 1, 2, 3};
    Ints x = static_cast<int>(u.at) + steps * static_cast<int>(u.step);
    Ints y = static_cast<int>(v.at) + steps * static_cast<int>(v.step);
    const int acrossStep = static_cast<int>(u.step) * 4, downStep = static_cast<int>(v.step) * 4;
    const uint32_t* below = origin + stride;
    int done = 0;
    for (; done <= count - 4; done += 4, x += acrossStep, y += downStep) {
        Ints at = (y >> 16) * stride + (x >> 16);
        // The pixel and the next along, above and below, for each sample.
        Pixels upper01 = Pixels(Halves{Pair(origin + at[0]), Pair(origin + at[1])});
        Pixels upper23 = Pixels(Halves{Pair(origin + at[2]), Pair(origin + at[3])});
        Pixels lower01 = Pixels(Halves{Pair(below + at[0]), Pair(below + at[1])});
        Pixels lower23 = Pixels(Halves{Pair(below + at[2]), Pair(below + at[3])});
        Pixels first01 = __builtin_shufflevector(upper01, upper01, 0, 0, 2, 2);
        Pixels first23 = __builtin_shufflevector(upper23, upper23, 0, 0, 2, 2);
        Halves differ = Halves((upper01 ^ first01) | (lower01 ^ first01) | (upper23 ^ first23) | (lower23 ^ first23));
        Pixels mixed = __builtin_shufflevector(upper01, upper23, 0, 2, 4, 6);
        if (differ[0] | differ[1]) {
            Signed shares = Signed((x >> 1 & 0x7f80) | (y << 15 & 0x7f800000));
            mixed = Pixels(
                Halves{MixTwoSquares(upper01, lower01, __builtin_shufflevector(shares, shares, 0, 0, 0, 0, 2, 2, 2, 2),
                                     __builtin_shufflevector(shares, shares, 1, 1, 1, 1, 3, 3, 3, 3)),
                       MixTwoSquares(upper23, lower23, __builtin_shufflevector(shares, shares, 4, 4, 4, 4, 6, 6, 6, 6),
                                     __builtin_shufflevector(shares, shares, 5, 5, 5, 5, 7, 7, 7, 7))});
        }
        Store(samples + done, mixed);
    }
    return done;
}

// Each sample mixes the four pixels around where the walks are. Inside, short of the last pixel along either walk,
// the next pixel along and the one below are there to read, and a share of 0 gives them no weight.
template <bool CLAMPED>
void MixSquares(uint32_t* samples, const uint32_t* origin, int stride, Walk u, Walk v, int count) {
    int x = static_cast<int>(u.at), y = static_cast<int>(v.at);
    const int acrossStep = static_cast<int>(u.step), downStep = static_cast<int>(v.step);
    for (uint32_t* end = samples + count; samples < end; ++samples) {
        if (CLAMPED) {
            x = u.Next();
            y = v.Next();
        }
        uint32_t across = x >> 8 & 255, down = y >> 8 & 255;
        const uint32_t* upper = origin + (y >> 16) * stride + (x >> 16);
        uint32_t a = upper[0], b, c, d;
        if (CLAMPED) {
            const uint32_t* lower = down ? upper + stride : upper;
            b = upper[across != 0];
            c = lower[0];
            d = lower[across != 0];
        } else {
            b = upper[1];
            c = upper[stride];
            d = upper[stride + 1];
            x += acrossStep;
            y += downStep;
        }
        // Flat art is mostly areas of one colour.
        *samples = ((a ^ b) | (a ^ c) | (a ^ d)) ? MixSquare(a, b, c, d, across, down) : a;
    }
}

// Each pixel `share` of the way from one row to the other, as Mix does, four at a time.
void MixRows(uint32_t* samples, const uint32_t* from, const uint32_t* to, uint32_t share, int count) {
    const Lanes keep = Lanes{} + static_cast<uint16_t>(256 - share), take = Lanes{} + static_cast<uint16_t>(share);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Pixels first = Load(from + i), second = Load(to + i);
        Lanes blueRed = ((Lanes(first) & 255) * keep + (Lanes(second) & 255) * take) >> 8;
        Lanes greenAlpha = ((Lanes(first) >> 8) * keep + (Lanes(second) >> 8) * take) & 0xff00;
        Store(samples + i, Pixels(blueRed | greenAlpha));
    }
    for (; i < count; ++i) samples[i] = Mix(from[i], to[i], share);
}

} // namespace

void BlendRow(uint32_t* target, const uint32_t* source, int count, Color tint) {
    if (tint == Color::White) return Blend<Mode::Plain>(target, source, count, {});
    Factors factors = ToFactors(tint);
    if (factors.greenAlpha[1] == 0) return Blend<Mode::Added>(target, source, count, factors);
    Blend<Mode::Tinted>(target, source, count, factors);
}

void FillRow(uint32_t* target, uint32_t pixel, int count, Color tint) {
    pixel = Scale(Pixels{pixel}, ToFactors(tint))[0];
    if (!pixel) return;
    if (pixel >> 24 == 255) return (void)std::fill_n(target, count, pixel);
    const Pixels source = Pixels{} + pixel;
    if (pixel >> 24 == 0) return Change(target, count, [&](Pixels below) { return Add(source, below); });
    // Over() with the one pixel's share of what lies below worked out once, as a dimmed screen fills whole rows. A
    // channel's (below * keep + 128) / 256 + pixel is (below * keep + 128 + pixel * 256) / 256, where keep is below
    // 256, and the sum saturates where the channel would.
    const Lanes keep = Keeps(source).blueRed;
    const Lanes even = ((Lanes(source) & 255) << 8) + 128, odd = (Lanes(source) & 0xff00) + 128;
    Change(target, count, [&](Pixels below) {
        return Pixels(__builtin_elementwise_add_sat((Lanes(below) & 255) * keep, even) >> 8 |
                      (__builtin_elementwise_add_sat((Lanes(below) >> 8) * keep, odd) & 0xff00));
    });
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
    if (u.StaysInside(count) && v.StaysInside(count)) {
        int done = MixSquaresByFours(samples, origin, stride, u, v, count);
        u.at += u.step * done;
        v.at += v.step * done;
        return MixSquares<false>(samples + done, origin, stride, u, v, count - done);
    }
    MixSquares<true>(samples, origin, stride, u, v, count);
}

} // namespace zt
