/*
 * Collects a frame's patches and draws them in one go when the frame is first shown or read. The
 * damage names the rectangles that changed; a pass from front to back then notes the spans that
 * stay visible, and a pass from back to front blends them. BeginFrame comes first, then the Draw
 * calls, then Present or a read. The flushed lists are kept as the last frame, which RedrawWhole
 * draws again. Rasterize works on whatever `_changed` holds, so ChangeOnly has to run before it.
 */
#include "engine/render/raster/SoftwareTarget.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace zt {
namespace {

constexpr uint32_t BLACK = 0xff000000;
// Beyond this many, what the window has yet to be shown becomes one rectangle.
constexpr size_t MAX_UNSHOWN_RECTS = 64;

// Calls `row(y, first, count, tint)` for each row of pixels from `fromRow` to `toRow` whose centres the patch covers.
// A row comes out the same whichever rows are asked for.
template <class F>
void ForEachRow(const Patch& patch, int fromRow, int toRow, F row) {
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
        // Level edges are left out: they cross no row's centre, and their slope would divide by
        // zero.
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
        // The ends start swapped, so a row that no edge crosses gets a count of zero or less and
        // is skipped.
        float left = max.x, right = min.x;
        for (const Edge& edge : std::span(edges, edgeCount)) {
            // The top is included and the bottom is not, so where one edge ends and the next
            // begins at a row's centre, only one of them counts.
            if (centre < edge.top.y || centre >= edge.bottom) continue;
            // Worked out from the edge's own top, not added up row by row, which is why starting
            // at a later row changes nothing.
            float x = edge.top.x + (centre - edge.top.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        first = FirstPixel(left, min.x, max.x);
        count = FirstPixel(right, min.x, max.x) - first;
    };
    Color tint = patch.paint.At(top);
    int y = std::max(FirstPixel(top, min.y, max.y), fromRow), end = std::min(FirstPixel(bottom, min.y, max.y), toRow);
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
    _flushed = false;
    if (_window) SDL_GetWindowSizeInPixels(_window, &_width, &_height);
    _width = std::max(_width, 1);
    _height = std::max(_height, 1);
    // A new size starts black, and the damage sees that all of it changes.
    if (_pixels.size() != size_t(_width) * _height || _samples.size() != size_t(_width)) {
        _pixels.assign(size_t(_width) * _height, BLACK);
    }
    _samples.resize(_width);
    StartFrame({static_cast<float>(_width), static_cast<float>(_height)});
    _damage.Begin({0, 0, _width, _height});
}

void SoftwareTarget::Draw(const Patch& patch) {
    // An index and not a pointer, because `_corners` may move as it grows. Until Flush, the stored
    // patch's own `corners` still refers to the caller's points.
    _waiting.emplace_back(patch, _corners.size());
    // One at a time: inserting a range of four costs several times as much.
    for (Vec2 corner : patch.corners) _corners.push_back(corner);
}

// Runs once a frame, so Present after ReadPixels draws nothing twice. A patch that is added after
// the flush is not drawn, as BeginFrame empties the list before the next one.
void SoftwareTarget::Flush() {
    if (std::exchange(_flushed, true)) return;
    // Pixels kept in another place hold nothing of the last frame.
    if (uint32_t* frame = FrameStore(); frame != _frame) {
        _damage.Invalidate();
        _frame = frame;
    }
    for (Waiting& waiting : _waiting) {
        // The corner list no longer grows here, so pointers into it hold. They have to be set
        // before the damage is given the patch.
        waiting.patch.corners = {_corners.data() + waiting.firstCorner, waiting.patch.corners.size()};
        waiting.footprint = _damage.Add(waiting.patch);
    }
    ChangeOnly(_damage.End());
    Rasterize(_waiting, _corners, _frame);
    // Added to what is there, not put in its place: a frame that was read but never presented
    // still has to reach the window later.
    _unshown.insert(_unshown.end(), _changedRects.begin(), _changedRects.end());
    if (_unshown.size() > MAX_UNSHOWN_RECTS) {
        PixelRect all;
        for (const PixelRect& rect : _unshown) all = all.Union(rect);
        _unshown.assign(1, all);
    }
    // Swapping keeps the memory of both lists in use. What comes back in `_waiting` is an older
    // frame, which BeginFrame clears.
    std::swap(_waiting, _shown);
    std::swap(_corners, _shownCorners);
}

void SoftwareTarget::ChangeOnly(const std::vector<PixelRect>& rects) {
    _changedRects = rects;
    _changed.Assign(_changedRects);
}

// Works in three steps whose order matters. The first gathers spans and coverage, the second
// blackens what stayed uncovered, and the third blends the spans in drawing order. Nothing is
// blended before coverage is complete, since a patch needs what lies behind it to be there
// already.
void SoftwareTarget::Rasterize(std::vector<Waiting>& patches, const std::vector<Vec2>& corners, uint32_t* pixels) {
    // From the front, each patch keeps what nothing in front of it covers, then covers what it hides itself.
    _coverage.Reset(_width, _height, _changed);
    _spans.clear();
    const std::vector<Bands::Band>& bands = _changed.All();
    for (auto waiting = patches.rbegin(); waiting != patches.rend(); ++waiting) {
        Patch& patch = waiting->patch;
        patch.corners = {corners.data() + waiting->firstCorner, patch.corners.size()};
        // An empty range, so that a patch skipped below draws nothing, even if it brings span
        // numbers from an earlier call, as those from RedrawWhole do.
        waiting->firstSpan = waiting->endSpan = _spans.size();
        const PixelRect& footprint = waiting->footprint;
        // Finds the first band that ends below the footprint's top. With bands 0 to 10 and 20 to
        // 30 and a footprint from 10 to 20, the first is passed over, and the second starts too
        // low, so the patch is skipped.
        auto band = std::upper_bound(bands.begin(), bands.end(), footprint.top,
                                     [](int y, const Bands::Band& band) { return y < band.bottom; });
        if (band == bands.end() || band->top >= footprint.bottom) continue;

        std::optional<RowSource> source;
        // Rows of an upright patch start at the same place across the bitmap.
        float startedAt = NAN;
        if (patch.bitmap) {
            source = RowSource{{patch.toSource.a, patch.source.x, patch.source.width},
                               {patch.toSource.b, patch.source.y, patch.source.height},
                               Kind::Sampled};
        }
        auto findSource = [&](int y, int first) {
            if (!source) return;
            Vec2 start = patch.toSource.Apply({first + 0.5f, y + 0.5f});
            // The comparison with NAN fails, so the first row always sets the walk. `u.at` stays
            // at the row's start; AddSpan works out offsets from it without moving it.
            if (!(start.x == startedAt)) source->u.Start(startedAt = start.x);
            source->v.Start(start.y);
            // One bitmap row is enough when v stands still on the centre of a row. Start rounds to
            // 1/256 of a pixel, so a start of 10.501 still becomes the whole number 10, while
            // 10.75 does not and is sampled.
            bool alongRow = source->v.step == 0 && Walk::IsWhole(source->v.Clamped());
            source->row = patch.bitmap->Row(source->v.Clamped() >> 16);
            source->kind = !alongRow                                                    ? Kind::Sampled
                           : source->u.min == source->u.max                             ? Kind::Repeated
                           : source->u.step == Walk::ONE && Walk::IsWhole(source->u.at) ? Kind::Copied
                                                                                        : Kind::Sampled;
        };
        auto row = [&](int y, int first, int count, Color tint) {
            if (_coverage.RowCovered(y)) return;
            bool shows = false;
            int low = 0, high = 0;
            _coverage.ForEachUncovered(y, first, count, [&](int from, int shown) {
                // The source is looked up only once a part turns out to be visible, and for the
                // row's `first` pixel rather than the part's, because AddSpan and CoverOpaque both
                // count from there.
                if (!std::exchange(shows, true)) findSource(y, first), low = from;
                AddSpan(source, y, first, from, shown, tint);
                high = from + shown;
            });
            // Only what is drawn again needs covering; what lies between its parts is covered already.
            if (shows && KeepsOpaque(tint)) CoverOpaque(patch, source, y, first, low, high);
        };
        for (; band != bands.end() && band->top < footprint.bottom; ++band) {
            std::span<const OpaqueRuns::Run> changed = _changed.Runs(*band);
            // A band can be reached by its rows and still have no changed pixels in the patch's
            // columns: a run from 10 to 20 does not touch a footprint that starts at 20.
            bool reached = std::any_of(changed.begin(), changed.end(), [&](OpaqueRuns::Run run) {
                return run.start < footprint.right && footprint.left < run.end;
            });
            if (reached && !_coverage.BandCovered(band - bands.begin(), footprint.left, footprint.right))
                ForEachRow(patch, std::max(band->top, footprint.top), std::min(band->bottom, footprint.bottom), row);
        }
        waiting->endSpan = _spans.size();
    }
    // What no opaque patch hides starts black; what one hides is replaced whatever was there.
    for (const Bands::Band& band : bands) {
        for (int y = band.top; y < band.bottom; ++y) {
            if (_coverage.RowCovered(y)) continue;
            for (OpaqueRuns::Run run : _changed.Runs(band)) {
                _coverage.ForEachUncovered(y, run.start, run.end - run.start, [&](int x, int count) {
                    std::fill_n(pixels + size_t(y) * _width + x, count, BLACK);
                });
            }
        }
    }
    for (size_t i = 0; i < patches.size(); ++i) {
        const Waiting& waiting = patches[i];
        // A picture's glow is the same picture again, just after it: what it samples is sampled once for both.
        const Waiting* twin = i + 1 < patches.size() && ReadAlike(waiting, patches[i + 1]) ? &patches[++i] : nullptr;
        // Drawing the two in turns, span by span, gives the same picture as one after the other,
        // because the spans of one patch do not overlap. Of three patches that read alike, the
        // first two are paired and the third is drawn by itself.
        for (size_t span = waiting.firstSpan; span < waiting.endSpan; ++span) {
            DrawSpan(pixels, waiting.patch, _spans[span], false);
            if (twin) DrawSpan(pixels, twin->patch, _spans[twin->firstSpan + span - waiting.firstSpan], true);
        }
    }
}

bool SoftwareTarget::ReadAlike(const Waiting& first, const Waiting& second) const {
    const Patch &a = first.patch, &b = second.patch;
    // These are the fields that DrawSpan samples with, tested first as they cost less than the
    // spans. Tints may differ, since they are applied after sampling.
    if (!a.bitmap || a.bitmap != b.bitmap || a.smooth != b.smooth || a.source != b.source ||
        a.toSource.a != b.toSource.a || a.toSource.b != b.toSource.b ||
        first.endSpan - first.firstSpan != second.endSpan - second.firstSpan) {
        return false;
    }
    for (size_t i = 0; i < first.endSpan - first.firstSpan; ++i) {
        const Span &x = _spans[first.firstSpan + i], &y = _spans[second.firstSpan + i];
        if (x.y != y.y || x.x != y.x || x.count != y.count || x.kind != y.kind || x.u != y.u || x.v != y.v ||
            x.pixels != y.pixels) {
            return false;
        }
    }
    return true;
}

void SoftwareTarget::AddSpan(const std::optional<RowSource>& source, int y, int first, int x, int shown, Color tint) {
    if (!source) return _spans.push_back({y, x, shown, Kind::Plain, tint, 0, 0, nullptr});
    // A part of the row reads just what the whole row would there.
    int64_t u = source->u.at + source->u.step * (x - first), v = source->v.at + source->v.step * (x - first);
    Kind kind = source->kind;
    const uint32_t* pixels = source->row + (source->u.Clamped() >> 16);
    if (kind == Kind::Copied) {
        // `max` is the last pixel itself. In a source of 8 pixels, 3 pixels from column 5 end at 7
        // and can be copied; 4 would reach 8, past the source, so that part is sampled with a walk
        // that clamps.
        if (u >= source->u.min && u + int64_t{shown - 1} * Walk::ONE <= source->u.max) {
            pixels = source->row + (u >> 16);
        } else {
            kind = Kind::Sampled;
        }
    }
    _spans.push_back({y, x, shown, kind, tint, u, v, pixels});
}

// Call only for a tint that keeps opaque pixels opaque. Sampled rows cover nothing, whatever their
// pixels hold.
void SoftwareTarget::CoverOpaque(const Patch& patch, const std::optional<RowSource>& source, int y, int first, int low,
                                 int high) {
    if (!source) return _coverage.Cover(y, low, high - low);
    if (source->kind == Kind::Repeated) {
        if (source->row[source->u.Clamped() >> 16] >> 24 == 255) _coverage.Cover(y, low, high - low);
    } else if (source->kind == Kind::Copied) {
        // Only the columns inside the source are copied as they are.
        int from = static_cast<int>(source->u.at >> 16);
        low = std::max(from + low - first, static_cast<int>(source->u.min >> 16));
        high = std::min(from + high - first, static_cast<int>(source->u.max >> 16) + 1);
        for (OpaqueRuns::Run run : OpaqueRuns::Of(*patch.bitmap).Row(source->v.Clamped() >> 16)) {
            int start = std::max(run.start, low), end = std::min(run.end, high);
            if (start < end) _coverage.Cover(y, first + start - from, end - start);
        }
    }
}

void SoftwareTarget::DrawSpan(uint32_t* pixels, const Patch& patch, const Span& span, bool sampled) {
    uint32_t* target = pixels + size_t(span.y) * _width + span.x;
    switch (span.kind) {
    case Kind::Plain: return FillRow(target, 0xffffffff, span.count, span.tint);
    case Kind::Repeated: return FillRow(target, *span.pixels, span.count, span.tint);
    case Kind::Copied: return BlendRow(target, span.pixels, span.count, span.tint);
    case Kind::Sampled: {
        // `_samples` holds just one span, so `sampled` is right only straight after the twin's
        // matching span. The walks get their step and limits from the patch and their position
        // from the span.
        if (!sampled) {
            Walk u(patch.toSource.a, patch.source.x, patch.source.width);
            Walk v(patch.toSource.b, patch.source.y, patch.source.height);
            u.at = span.u;
            v.at = span.v;
            SampleRow(_samples.data(), *patch.bitmap, u, v, span.count, patch.smooth);
        }
        return BlendRow(target, _samples.data(), span.count, span.tint);
    }
    }
}

void SoftwareTarget::Present() {
    Flush();
    SDL_Surface* surface = _window ? SDL_GetWindowSurface(_window) : nullptr;
    // With nothing to show on, the list is emptied so that it does not grow from frame to frame.
    if (!surface) return _unshown.clear();
    // The window may have changed size since BeginFrame, so only the part that both share is
    // shown.
    PixelRect window{0, 0, std::min(_width, surface->w), std::min(_height, surface->h)};
    // A new surface, or a window that lost its picture, shows all of it.
    if (std::exchange(_repaint, false) || surface != _shownSurface || window != _shownWindow)
        _unshown.assign(1, window);
    _shownSurface = surface;
    _shownWindow = window;
    std::vector<SDL_Rect> presented;
    for (const PixelRect& unshown : _unshown) {
        PixelRect rect = unshown.Intersection(window);
        if (rect.IsEmpty()) continue;
        SDL_Rect& shown =
            presented.emplace_back(SDL_Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
        // The frame was drawn straight into the surface. The rectangle is still listed, because
        // the window has to be told of it.
        if (_frame == surface->pixels) continue;
        SDL_ConvertPixels(shown.w, shown.h, SDL_PIXELFORMAT_XRGB8888, _frame + size_t(rect.top) * _width + rect.left,
                          _width * sizeof(uint32_t), surface->format->format,
                          static_cast<uint8_t*>(surface->pixels) + size_t(rect.top) * surface->pitch +
                              rect.left * surface->format->BytesPerPixel,
                          surface->pitch);
    }
    _unshown.clear();
    // A frame that changed nothing is not shown at all.
    if (!presented.empty()) SDL_UpdateWindowSurfaceRects(_window, presented.data(), static_cast<int>(presented.size()));
}

Bitmap SoftwareTarget::ReadPixels() {
    Flush();
    return ViewportOf(_frame);
}

Bitmap SoftwareTarget::RedrawWhole() {
    Flush();
    std::vector<uint32_t> pixels(size_t(_width) * _height, BLACK);
    // Leaves `_changed` at the whole frame, which does no harm to the next frame, as Flush sets it
    // again. The kept frame and `_unshown` are not touched.
    ChangeOnly({{0, 0, _width, _height}});
    Rasterize(_shown, _shownCorners, pixels.data());
    return ViewportOf(pixels.data());
}

uint32_t* SoftwareTarget::FrameStore() {
    SDL_Surface* surface = _window ? SDL_GetWindowSurface(_window) : nullptr;
    // Rows are addressed as `y * _width`, so padding at their ends rules the surface out: at a
    // width of 101, the pitch has to be exactly 404 bytes. Otherwise the frame stays in `_pixels`
    // and Present converts it.
    bool laidOutAsOurs = surface && surface->format->format == SDL_PIXELFORMAT_XRGB8888 && surface->w == _width &&
                         surface->h == _height && surface->pitch == _width * int{sizeof(uint32_t)};
    return laidOutAsOurs ? static_cast<uint32_t*>(surface->pixels) : _pixels.data();
}

Bitmap SoftwareTarget::ViewportOf(const uint32_t* pixels) const {
    Bitmap picture(ToInt(Viewport().width), ToInt(Viewport().height));
    for (int y = 0; y < picture.Height(); ++y) {
        std::copy_n(&pixels[size_t(ToInt(Viewport().y) + y) * _width + ToInt(Viewport().x)], picture.Width(),
                    picture.Row(y));
    }
    return picture;
}

} // namespace zt
