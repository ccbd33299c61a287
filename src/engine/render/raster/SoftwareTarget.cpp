#include "engine/render/raster/SoftwareTarget.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace zt {
namespace {

// The first pixel whose centre is at or past that coordinate.
int FirstPixel(float coordinate, float min, float max) { return CeilToInt(Clamp(coordinate, min, max) - 0.5f); }

// Calls `row(y, first, count, tint)` for each row of pixels whose centres the patch covers.
template <class F>
void ForEachRow(const Patch& patch, F row) {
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
    // An upright rectangle's rows are all alike.
    bool upright = edgeCount == 2 && edges[0].slope == 0 && edges[1].slope == 0;
    int first = 0, count = 0;
    auto measure = [&](float centre) {
        float left = max.x, right = min.x;
        for (const Edge& edge : std::span(edges, edgeCount)) {
            if (centre < edge.top.y || centre >= edge.bottom) continue;
            float x = edge.top.x + (centre - edge.top.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        first = FirstPixel(left, min.x, max.x);
        count = FirstPixel(right, min.x, max.x) - first;
    };
    Color tint = patch.paint.At(top);
    int y = FirstPixel(top, min.y, max.y), end = FirstPixel(bottom, min.y, max.y);
    if (upright && y < end) measure(y + 0.5f);
    for (; y < end; ++y) {
        float centre = y + 0.5f;
        if (!upright) measure(centre);
        if (count > 0) row(y, first, count, gradient ? patch.paint.At(centre) : tint);
    }
}

} // namespace

void SoftwareTarget::BeginFrame() {
    _waiting.clear();
    _corners.clear();
    if (_window) SDL_GetWindowSizeInPixels(_window, &_width, &_height);
    _width = std::max(_width, 1);
    _height = std::max(_height, 1);
    _pixels.assign(size_t(_width) * _height, 0xff000000);
    _samples.resize(_width);
    StartFrame({static_cast<float>(_width), static_cast<float>(_height)});
}

void SoftwareTarget::Draw(const Patch& patch) {
    _waiting.push_back({patch, _corners.size()});
    _corners.insert(_corners.end(), patch.corners.begin(), patch.corners.end());
}

void SoftwareTarget::Flush() {
    // From the front, each patch keeps what nothing in front of it covers, then covers what it hides itself.
    _coverage.Reset(_height);
    _spans.clear();
    for (auto waiting = _waiting.rbegin(); waiting != _waiting.rend(); ++waiting) {
        Patch& patch = waiting->patch;
        patch.corners = {_corners.data() + waiting->firstCorner, patch.corners.size()};
        waiting->firstSpan = _spans.size();
        std::optional<RowSource> source;
        // Rows of an upright patch start at the same place across the bitmap.
        float startedAt = NAN;
        if (patch.bitmap) {
            source = RowSource{{patch.toSource.a, patch.source.x, patch.source.width},
                               {patch.toSource.b, patch.source.y, patch.source.height},
                               Kind::Sampled,
                               nullptr};
        }
        ForEachRow(patch, [&](int y, int first, int count, Color tint) {
            // A row that is wholly covered already neither shows nor hides anything more.
            int shown = _coverage.FirstUncovered(y, first, count);
            if (shown == first + count) return;
            if (source) {
                Vec2 start = patch.toSource.Apply({first + 0.5f, y + 0.5f});
                if (!(start.x == startedAt)) source->u.Start(startedAt = start.x);
                source->v.Start(start.y);
                bool alongRow = source->v.step == 0 && Walk::IsWhole(source->v.Clamped());
                source->row = patch.bitmap->Row(source->v.Clamped() >> 16);
                source->kind = !alongRow                                                    ? Kind::Sampled
                               : source->u.min == source->u.max                             ? Kind::Repeated
                               : source->u.step == Walk::ONE && Walk::IsWhole(source->u.at) ? Kind::Copied
                                                                                            : Kind::Sampled;
            }
            Split(source, y, first, shown, first + count - shown, tint);
            if (KeepsOpaque(tint)) CoverOpaque(patch, source, y, first, count);
        });
        waiting->endSpan = _spans.size();
    }
    for (const Waiting& waiting : _waiting) {
        for (size_t span = waiting.firstSpan; span < waiting.endSpan; ++span) DrawSpan(waiting.patch, _spans[span]);
    }
    _waiting.clear();
    _corners.clear();
}

void SoftwareTarget::Split(const std::optional<RowSource>& source, int y, int first, int from, int count, Color tint) {
    _coverage.ForEachUncovered(y, from, count, [&](int x, int shown) {
        if (!source) return _spans.push_back({y, x, shown, Kind::Plain, tint, 0, 0, nullptr});
        // A part of the row reads just what the whole row would there.
        int64_t u = source->u.at + source->u.step * (x - first), v = source->v.at + source->v.step * (x - first);
        Kind kind = source->kind;
        const uint32_t* pixels = source->row + (source->u.Clamped() >> 16);
        if (kind == Kind::Copied) {
            if (u >= source->u.min && u + int64_t{shown - 1} * Walk::ONE <= source->u.max) {
                pixels = source->row + (u >> 16);
            } else {
                kind = Kind::Sampled;
            }
        }
        _spans.push_back({y, x, shown, kind, tint, u, v, pixels});
    });
}

void SoftwareTarget::CoverOpaque(const Patch& patch, const std::optional<RowSource>& source, int y, int first,
                                 int count) {
    if (!source) return _coverage.Cover(y, first, count);
    if (source->kind == Kind::Repeated) {
        if (source->row[source->u.Clamped() >> 16] >> 24 == 255) _coverage.Cover(y, first, count);
    } else if (source->kind == Kind::Copied) {
        // Only the columns inside the source are copied as they are.
        int from = static_cast<int>(source->u.at >> 16);
        int low = std::max(from, static_cast<int>(source->u.min >> 16));
        int high = std::min(from + count, static_cast<int>(source->u.max >> 16) + 1);
        for (OpaqueRuns::Run run : OpaqueRuns::Of(*patch.bitmap).Row(source->v.Clamped() >> 16)) {
            int start = std::max(run.start, low), end = std::min(run.end, high);
            if (start < end) _coverage.Cover(y, first + start - from, end - start);
        }
    }
}

void SoftwareTarget::DrawSpan(const Patch& patch, const Span& span) {
    uint32_t* target = _pixels.data() + span.y * _width + span.x;
    switch (span.kind) {
    case Kind::Plain: return FillRow(target, 0xffffffff, span.count, span.tint);
    case Kind::Repeated: return FillRow(target, *span.pixels, span.count, span.tint);
    case Kind::Copied: return BlendRow(target, span.pixels, span.count, span.tint);
    case Kind::Sampled: {
        Walk u(patch.toSource.a, patch.source.x, patch.source.width);
        Walk v(patch.toSource.b, patch.source.y, patch.source.height);
        u.at = span.u;
        v.at = span.v;
        SampleRow(_samples.data(), *patch.bitmap, u, v, span.count, patch.smooth);
        return BlendRow(target, _samples.data(), span.count, span.tint);
    }
    }
}

void SoftwareTarget::Present() {
    Flush();
    SDL_Surface* surface = _window ? SDL_GetWindowSurface(_window) : nullptr;
    if (!surface) return;
    SDL_ConvertPixels(std::min(_width, surface->w), std::min(_height, surface->h), SDL_PIXELFORMAT_XRGB8888,
                      _pixels.data(), _width * sizeof(uint32_t), surface->format->format, surface->pixels,
                      surface->pitch);
    SDL_UpdateWindowSurface(_window);
}

Bitmap SoftwareTarget::ReadPixels() {
    Flush();
    Bitmap picture(ToInt(Viewport().width), ToInt(Viewport().height));
    for (int y = 0; y < picture.Height(); ++y) {
        std::copy_n(&_pixels[(ToInt(Viewport().y) + y) * _width + ToInt(Viewport().x)], picture.Width(),
                    picture.Row(y));
    }
    return picture;
}

} // namespace zt
