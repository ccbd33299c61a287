#include "engine/render/raster/SoftwareTarget.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

namespace zt {
namespace {

// Four pixels at a time. Their blue and red, or their green and alpha, fill the sixteen-bit lanes.
using Pixels = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));

constexpr uint32_t EVEN_BYTES = 0x00ff00ff;
constexpr uint64_t BOTH_ALPHAS = 0xff000000ff000000;
constexpr int FIXED_ONE = 1 << 16;

// Factors from 0 to 256.
struct Factors {
    Lanes blueRed;
    Lanes greenAlpha;
};

Factors ToFactors(Color color) {
    auto factor = [](float channel) { return static_cast<uint32_t>(channel * 256 + 0.5f); };
    return {Lanes(Pixels{} + (factor(color.b) | factor(color.r) << 16)),
            Lanes(Pixels{} + (factor(color.g) | factor(color.a) << 16))};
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
void BlendRow(uint32_t* target, const uint32_t* source, int step, int count, Factors tint) {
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

void FillRow(uint32_t* target, uint32_t pixel, int count, Color tint) {
    pixel = Scale(Pixels{pixel}, ToFactors(tint))[0];
    const uint32_t four[] = {pixel, pixel, pixel, pixel};
    if (pixel) BlendRow<false>(target, four, 0, count, ToFactors(Color::White));
}

[[gnu::always_inline]] inline uint32_t Mix(uint32_t from, uint32_t to, uint32_t share) {
    uint32_t even = (from & EVEN_BYTES) * (256 - share) + (to & EVEN_BYTES) * share;
    uint32_t odd = (from >> 8 & EVEN_BYTES) * (256 - share) + (to >> 8 & EVEN_BYTES) * share;
    return (even >> 8 & EVEN_BYTES) | (odd & ~EVEN_BYTES);
}

// One coordinate of a walk through a bitmap, in fixed point; whole numbers are the centres of pixels.
struct Walk {
    Walk(float start, float step, float first, float count)
        : at(ToInt64(std::floor(Clamp(start - 0.5f, -1e6f, 1e6f) * 256 + 0.5f)) * 256),
          step(ToInt(step * FIXED_ONE)),
          min(ToInt64(first) * FIXED_ONE),
          max(ToInt64(first + count - 1) * FIXED_ONE) {}

    int Clamped() const { return static_cast<int>(Clamp(at, min, max)); }
    int Next() {
        int value = Clamped();
        at += step;
        return value;
    }

    int64_t at, step, min, max;
};

void SampleRow(uint32_t* samples, const Bitmap& bitmap, Walk u, Walk v, int count, bool smooth) {
    const uint32_t* origin = bitmap.Row(0);
    int stride = bitmap.Stride();
    if (!smooth) {
        for (int i = 0; i < count; ++i) {
            samples[i] = origin[((v.Next() + FIXED_ONE / 2) >> 16) * stride + ((u.Next() + FIXED_ONE / 2) >> 16)];
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        int x = u.Next(), y = v.Next();
        uint32_t across = x >> 8 & 255, down = y >> 8 & 255;
        const uint32_t* upper = origin + (y >> 16) * stride + (x >> 16);
        const uint32_t* lower = down ? upper + stride : upper;
        uint32_t a = upper[0], b = upper[across != 0], c = lower[0], d = lower[across != 0];
        // Flat art is mostly areas of one colour.
        samples[i] = ((a ^ b) | (a ^ c) | (a ^ d)) ? Mix(Mix(a, b, across), Mix(c, d, across), down) : a;
    }
}

// The first pixel whose centre is at or past that coordinate.
int FirstPixel(float coordinate, float min, float max) { return CeilToInt(Clamp(coordinate, min, max) - 0.5f); }

} // namespace

void SoftwareTarget::BeginFrame() {
    if (_window) SDL_GetWindowSizeInPixels(_window, &_width, &_height);
    _width = std::max(_width, 1);
    _height = std::max(_height, 1);
    _pixels.assign(size_t(_width) * _height, 0xff000000);
    _samples.resize(_width);
    StartFrame({static_cast<float>(_width), static_cast<float>(_height)});
}

void SoftwareTarget::Draw(const Patch& patch) {
    struct Edge {
        Vec2 top;
        float bottom, slope;
    };
    Edge edges[16];
    int edgeCount = 0;
    Vec2 min = patch.clip.Min(), max = patch.clip.Max();
    float top = max.y, bottom = min.y;
    Vec2 previous = patch.corners.back();
    for (Vec2 corner : patch.corners) {
        auto [upper, lower] = corner.y < previous.y ? std::pair(corner, previous) : std::pair(previous, corner);
        if (upper.y < lower.y) edges[edgeCount++] = {upper, lower.y, (lower.x - upper.x) / (lower.y - upper.y)};
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
        previous = corner;
    }

    bool gradient = patch.paint.top != patch.paint.bottom;
    Color tint = patch.paint.At(top);
    for (int y = FirstPixel(top, min.y, max.y), end = FirstPixel(bottom, min.y, max.y); y < end; ++y) {
        float centre = y + 0.5f, left = max.x, right = min.x;
        for (const Edge& edge : std::span(edges, edgeCount)) {
            if (centre < edge.top.y || centre >= edge.bottom) continue;
            float x = edge.top.x + (centre - edge.top.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        int first = FirstPixel(left, min.x, max.x), count = FirstPixel(right, min.x, max.x) - first;
        if (count > 0) DrawRow(patch, first, y, count, gradient ? patch.paint.At(centre) : tint);
    }
}

void SoftwareTarget::DrawRow(const Patch& patch, int x, int y, int count, Color tint) {
    uint32_t* target = _pixels.data() + y * _width + x;
    if (!patch.bitmap) return FillRow(target, 0xffffffff, count, tint);

    Vec2 start = patch.toSource.Apply({x + 0.5f, y + 0.5f});
    Walk u(start.x, patch.toSource.a, patch.source.x, patch.source.width);
    Walk v(start.y, patch.toSource.b, patch.source.y, patch.source.height);
    bool alongRow = v.step == 0 && v.Clamped() % FIXED_ONE == 0;
    const uint32_t* source = patch.bitmap->Row(v.Clamped() >> 16) + (u.Clamped() >> 16);
    if (alongRow && u.min == u.max) return FillRow(target, *source, count, tint);

    bool oneToOne = alongRow && u.step == FIXED_ONE && u.at % FIXED_ONE == 0 && u.at >= u.min &&
                    u.at + (count - 1) * u.step <= u.max;
    if (!oneToOne) {
        SampleRow(_samples.data(), *patch.bitmap, u, v, count, patch.smooth);
        source = _samples.data();
    }
    (tint == Color::White ? BlendRow<false> : BlendRow<true>)(target, source, 4, count, ToFactors(tint));
}

void SoftwareTarget::Present() {
    SDL_Surface* surface = _window ? SDL_GetWindowSurface(_window) : nullptr;
    if (!surface) return;
    SDL_ConvertPixels(std::min(_width, surface->w), std::min(_height, surface->h), SDL_PIXELFORMAT_XRGB8888,
                      _pixels.data(), _width * sizeof(uint32_t), surface->format->format, surface->pixels,
                      surface->pitch);
    SDL_UpdateWindowSurface(_window);
}

Bitmap SoftwareTarget::ReadPixels() {
    Bitmap picture(ToInt(Viewport().width), ToInt(Viewport().height));
    for (int y = 0; y < picture.Height(); ++y) {
        std::copy_n(&_pixels[(ToInt(Viewport().y) + y) * _width + ToInt(Viewport().x)], picture.Width(),
                    picture.Row(y));
    }
    return picture;
}

} // namespace zt
