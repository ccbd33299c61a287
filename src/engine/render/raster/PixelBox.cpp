/*
 * Fits a rectangle to the target's pixels and turns each drawing request into convex polygons with
 * a map from pixels back into the bitmap. The constructor settles the placement and the size in
 * whole pixels. Move, Flip, SetPaint and Mask then change state that later draws read, so they
 * must come before the drawing they are meant for. Sliced and tiled pictures are split into parts,
 * and all drawing ends in DrawPatch, which applies the mirror, masks, paint and clip.
 */
#include "engine/render/raster/PixelBox.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace zt {
namespace {

// Beyond this, single precision no longer tells pixels apart.
constexpr float MAX_PIXELS = 1e6f;
constexpr float MARGIN = 8;

// DrawPatch starts from four corners and cuts at most twice. Each cut of a convex shape adds at
// most one corner, so six is the most needed.
struct Polygon {
    std::array<Vec2, 8> corners;
    size_t count = 0;

    // The part on the side of a line through `point` that `normal` points to.
    Polygon Cut(Vec2 point, Vec2 normal) const {
        auto depth = [&](Vec2 corner) { return (corner.x - point.x) * normal.x + (corner.y - point.y) * normal.y; };
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            Vec2 from = corners[i], to = corners[(i + 1) % count];
            if (depth(from) >= 0) kept.corners[kept.count++] = from;
            if ((depth(from) >= 0) != (depth(to) >= 0)) {
                // Depths of 3 and -1 put the new corner 3/4 of the way along. The signs differ
                // here, so the divisor is not 0.
                kept.corners[kept.count++] = Lerp(from, to, depth(from) / (depth(from) - depth(to)));
            }
        }
        return kept;
    }
};

Rect Whole(const Bitmap& bitmap) {
    return {0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

// Where the slices meet along one side. Borders too wide for it shrink together.
std::array<float, 4> SliceEdges(float start, float length, float before, float after) {
    if (before + after > length) {
        before = std::round(before * length / (before + after));
        // Taking the remainder keeps the sum exact: borders of 8 and 12 on a length of 10 become 4
        // and 6, and the middle slice is empty rather than reversed.
        after = length - before;
    }
    return {start, start + before, start + length - after, start + length};
}

} // namespace

PixelBox::PixelBox(RenderTarget& target, const Rect& clip, const Rect& rect, const Affine& toPixels, Snap snap)
    : _target(target), _clip(clip) {
    Rect bounds = toPixels.Bounds(rect);
    _scale = {Vec2{toPixels.a, toPixels.b}.Magnitude(), Vec2{toPixels.c, toPixels.d}.Magnitude()};
    Vec2 exact = rect.Size() * _scale;
    // Comparisons with NaN are false, so a broken transform also leaves the box invisible. The
    // fields below then stay unset, and DrawPatch returns before using them.
    _visible = exact.x > 0.05f && exact.y > 0.05f && exact.x < MAX_PIXELS && exact.y < MAX_PIXELS &&
               std::isfinite(bounds.x + bounds.y) && !bounds.Intersection(clip).IsEmpty();
    if (!_visible) return;

    // Rounds up, but forgives a small excess: 10.01 gives 10 pixels, and 10.3 gives 11.
    _size = {std::ceil(exact.x - 0.02f), std::ceil(exact.y - 0.02f)};
    // Measured as the drift in pixels over the whole side. A half turn counts as upright too,
    // being a mirroring both ways.
    _upright = std::abs(toPixels.b * rect.width) < 0.05f && std::abs(toPixels.c * rect.height) < 0.05f;
    if (_upright) {
        // The bias keeps edges that fall on half pixels from wavering with rounding error.
        auto nearest = [](Vec2 point) { return Vec2{std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)}; };
        Vec2 corner = nearest(bounds.Min());
        if (snap == Snap::Edges) _size = nearest(bounds.Max()) - corner;
        // Both edges may have rounded to the same pixel.
        _size = {std::max(_size.x, 1.f), std::max(_size.y, 1.f)};
        // Local y runs up and pixel y down, so it is a positive d that mirrors. A mirrored box
        // starts from its far side: with a corner at 10 and a width of 20, x = 0 lands on 30 and x
        // = 20 on 10.
        bool mirroredX = toPixels.a < 0, mirroredY = toPixels.d > 0;
        _toPixels = {mirroredX ? -1.f : 1.f, 0, 0, mirroredY ? -1.f : 1.f,
                     corner + Vec2{mirroredX ? _size.x : 0, mirroredY ? _size.y : 0}};
    } else {
        _toPixels = toPixels * Affine{rect.width / _size.x, 0, 0, -rect.height / _size.y, {rect.x, rect.Max().y}};
    }
    _shown = {-MARGIN, -MARGIN, _size.x + 2 * MARGIN, _size.y + 2 * MARGIN};
}

void PixelBox::Flip(bool x, bool y) {
    _mirror = {x ? -1.f : 1.f, y ? -1.f : 1.f};
    _maps.reset();
}

void PixelBox::Move(Vec2 pixels) {
    _toPixels.offset += pixels;
    _maps.reset();
}

const PixelBox::Maps& PixelBox::CurrentMaps() {
    if (!_maps) {
        // The offset is 0 for a factor of 1 and the whole size for -1, so in a box 20 wide x
        // becomes 20 - x.
        Affine mirror{_mirror.x, 0, 0, _mirror.y, (Vec2{1, 1} - _mirror) * _size / 2};
        _maps = Maps{mirror, (_toPixels * mirror).Inverse()};
    }
    return *_maps;
}

void PixelBox::SetPaint(Color top, Color bottom, bool additive) {
    // The gradient's ends are stored as pixel rows, so a later Move does not carry them along.
    _paint = {top, bottom, _toPixels.Apply({_size.x / 2, 0}).y, _toPixels.Apply({_size.x / 2, _size.y}).y, additive};
}

void PixelBox::Mask(Fill fill) {
    float amount = Clamp01(fill.amount);
    if (amount == 1 || fill.method == FillMethod::None) return;
    Vec2 min = _shown.Min(), max = _shown.Max();
    switch (fill.method) {
    case FillMethod::Left: max.x = std::round(_size.x * amount); break;
    case FillMethod::Right: min.x = std::round(_size.x * (1 - amount)); break;
    case FillMethod::Top: max.y = std::round(_size.y * amount); break;
    case FillMethod::Bottom: min.y = std::round(_size.y * (1 - amount)); break;
    // The radial methods leave `_shown` alone and are cut in DrawPatch. A second one replaces the
    // first, while straight masks add up.
    default: _radial = {fill.method, amount};
    }
    _shown = _shown.Intersection(Rect::Between(min, max));
    if (amount == 0) _visible = false;
}

void PixelBox::Draw(const Bitmap& bitmap, const Rect& area) { DrawPart(bitmap, Whole(bitmap), area, true); }

void PixelBox::DrawSliced(const Bitmap& bitmap, Edges sourceBorder, const Rect& area, Edges border, Centre centre) {
    // At least one pixel is left between the borders, to stretch.
    auto sourceEdges = [](float length, float before, float after) {
        // Slicing one pixel less and adding it back after the middle leaves that pixel: a length
        // of 9 with borders of 4 and 4 gives 0, 4, 5, 9.
        auto edges = SliceEdges(0, length - 1, before, after);
        return std::array{0.f, edges[1], edges[2] + 1, length};
    };
    auto us = sourceEdges(bitmap.Width(), sourceBorder.left, sourceBorder.right);
    auto vs = sourceEdges(bitmap.Height(), sourceBorder.top, sourceBorder.bottom);
    auto xs = SliceEdges(area.x, area.width, border.left, border.right);
    auto ys = SliceEdges(area.y, area.height, border.top, border.bottom);
    for (int row = 0; row < 3; ++row) {
        // One patch instead of three, each row of which costs as much to place as to fill.
        if (row == 1 && centre == Centre::SolidBand) {
            DrawPlain(Rect::Between({xs[0], ys[1]}, {xs[3], ys[2]}));
            continue;
        }
        for (int column = 0; column < 3; ++column) {
            bool middle = row == 1 && column == 1;
            if (middle && centre == Centre::Hollow) continue;
            DrawPart(bitmap, Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}),
                     Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), !middle);
        }
    }
}

void PixelBox::DrawTiled(const Bitmap& bitmap, Vec2 tileSize) {
    Rect shown = _shown;
    // Cuts the outer tiles at the box's edges, until the old value is put back below.
    _shown = _shown.Intersection(Area());
    // Only tiles that can meet the clip are drawn. The clip is mapped without the mirror, so it is
    // mirrored here to match the tiles' coordinates.
    Rect seen = _toPixels.Inverse().Bounds(_clip).Intersection(Area());
    if (_mirror.x < 0) seen.x = _size.x - seen.Max().x;
    if (_mirror.y < 0) seen.y = _size.y - seen.Max().y;
    // Steps up from the box's bottom by whole tiles: with a height of 100, tiles of 30 and a view
    // ending at 50, the first tile's bottom is 70. Tile sides must be above 0.
    float lowest = _size.y - std::floor((_size.y - seen.Max().y) / tileSize.y) * tileSize.y;
    for (float bottom = lowest; bottom > seen.y; bottom -= tileSize.y) {
        for (float x = std::floor(seen.x / tileSize.x) * tileSize.x; x < seen.Max().x; x += tileSize.x) {
            Draw(bitmap, {x, bottom - tileSize.y, tileSize.x, tileSize.y});
        }
    }
    _shown = shown;
}

void PixelBox::DrawPart(const Bitmap& bitmap, Rect source, Rect area, bool smooth) {
    if (source.IsEmpty() || area.IsEmpty()) return;
    Vec2 step{source.width / area.width, source.height / area.height};
    Affine toSource{step.x, 0, 0, step.y, source.Min() - area.Min() * step};
    if (!_upright) {
        // Reaching into the bitmap's clear margin smooths the outer edges.
        Vec2 before{source.x == 0 ? 1.f : 0.f, source.y == 0 ? 1.f : 0.f};
        Vec2 after{source.Max().x == bitmap.Width() ? 1.f : 0.f, source.Max().y == bitmap.Height() ? 1.f : 0.f};
        // `toSource` is already worked out, so widening both rectangles does not stretch the
        // picture. Inner edges between slices are not widened.
        source = Rect::Between(source.Min() - before, source.Max() + after);
        Vec2 reach{0.5f / step.x, 0.5f / step.y};
        area = Rect::Between(area.Min() - before * reach, area.Max() + after * reach);
    }
    DrawPatch(area, {.bitmap = &bitmap, .source = source, .toSource = toSource, .smooth = smooth});
}

void PixelBox::DrawPatch(const Rect& area, Patch patch) {
    if (!_visible) return;
    const Maps& maps = CurrentMaps();
    // The mirror moves the area before the masks cut it, so the masks stay put.
    Rect shown = maps.mirror.Bounds(area).Intersection(_shown);
    if (shown.IsEmpty()) return;
    patch.clip = _clip;
    patch.paint = _paint;
    patch.toSource = patch.toSource * maps.fromPixels;
    auto draw = [&](Polygon polygon) {
        if (polygon.count < 3) return;
        for (size_t i = 0; i < polygon.count; ++i) polygon.corners[i] = _toPixels.Apply(polygon.corners[i]);
        // The corners live in this call's polygon, so a target that keeps the patch must copy
        // them.
        patch.corners = {polygon.corners.data(), polygon.count};
        _target.Draw(patch);
    };

    Polygon whole{{shown.Min(), {shown.Max().x, shown.y}, shown.Max(), {shown.x, shown.Max().y}}, 4};
    if (_radial.method == FillMethod::None) return draw(whole);
    // A wedge of more than half a turn is not convex, so each half is drawn by itself.
    float side = _radial.method == FillMethod::Clockwise ? 1 : -1;
    float angle = _radial.amount * 2 * std::numbers::pi_v<float>;
    // Worked out before `side` changes, as it belongs to the fill's direction. Clockwise at 0.75
    // draws the right half, then the left half cut to its lower quarter.
    Vec2 centre = _size / 2, behindHand{-side * std::cos(angle), -std::sin(angle)};
    if (_radial.amount > 0.5f) {
        draw(whole.Cut(centre, {side, 0}));
        side = -side;
    }
    draw(whole.Cut(centre, {side, 0}).Cut(centre, behindHand));
}

} // namespace zt
