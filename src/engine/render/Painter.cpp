/*
 * Turns drawing calls in local coordinates into pixels on the render target. Begin sets the
 * world-to-pixel map and resets the clip stack; a draw call then joins that map with the object's
 * own, builds a PixelBox inside the innermost clip, stops early if nothing would show, and paints
 * bitmaps or masks through the box. Sprites and shapes also pass through material effects, which
 * give the tint and glow. Lines are made of DrawShape calls, and pictures within text of
 * DrawSprite calls.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/render/raster/Artwork.h"
#include "engine/render/raster/MaterialEffects.h"
#include "engine/render/raster/PixelBox.h"
#include "engine/render/raster/Shapes.h"
#include "engine/render/text/TextPainter.h"

namespace zt {
namespace {

constexpr float MAX_RADIUS = 1024;
constexpr float MAX_GLOW_DIAMETER = 768;
// In pixels, the least side of a tile and of the picture that is sliced: a tile that would be 1
// pixel wide is drawn 4 wide.
constexpr float MIN_TILE = 4;
// Of the viewport's width.
constexpr float RIM_WIDTH = 0.006f;

Edges Scaled(Edges edges, Vec2 scale) {
    return {std::round(edges.top * scale.y), std::round(edges.right * scale.x), std::round(edges.bottom * scale.y),
            std::round(edges.left * scale.x)};
}

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

// With a ring width above 0, only the rim.
void DrawRounded(PixelBox& box, BitmapCache& cache, float inset, float radius, float ringWidth) {
    // The inset shrinks the area and the radius together, so inner and outer corners share a
    // centre. A 100x40 box with radius 50 and inset 2 leaves 96x36, whose corner is held to 18: a
    // pill.
    Rect area = Rect::Between({inset, inset}, box.Area().Max() - Vec2{inset, inset});
    if (area.IsEmpty()) return;
    float half = std::min(std::floor(std::min(area.width, area.height) / 2), MAX_RADIUS);
    int corner = RoundToInt(Clamp(radius - inset, 0, half));
    if (corner == 0 && ringWidth == 0 && box.IsUpright()) return box.DrawPlain(area);
    const Bitmap& mask = Shapes::Corners(cache, corner, ToInt(std::min(ringWidth, half)));
    // This leaves a middle of exactly one pixel to stretch: a mask 37 wide has borders of 18.
    float border = (mask.Width() - 1) / 2.f;
    Edges borders{border, border, border, border};
    using enum PixelBox::Centre;
    box.DrawSliced(mask, borders, area, borders, ringWidth > 0 ? Hollow : box.IsUpright() ? SolidBand : Stretched);
}

} // namespace

Painter::Painter(RenderTarget& target, float time, bool still) : _target(target), _time(time), _still(still) {
    // Puts the viewport on the clip stack, which the draw calls rely on when they read
    // _clips.back().
    Begin({});
}

void Painter::Begin(const Affine& worldToScreen) {
    // Drawables mostly share a view, and each of a thousand of them making the map again cost more than drawing some.
    if (_clips.empty() || !(_clips.front() == _target.Viewport() && _view == worldToScreen)) {
        _view = worldToScreen;
        _worldToPixels = RenderTarget::ScreenToPixels(_target.Viewport()) * worldToScreen;
        _clips.assign(1, _target.Viewport());
    }
    // Clips still pushed from the last drawable go, while the viewport at the bottom stays, even
    // when the map is reused.
    _clips.resize(1);
}

void Painter::PushClip(const Rect& rect, const Affine& toWorld) {
    Rect bounds = (_worldToPixels * toWorld).Bounds(rect);
    // Clip edges fall on whole pixels: 10.4 to 20.6 becomes 10 to 21. Intersecting with the last
    // clip means that a nested one can't reach outside it.
    auto nearest = [](Vec2 point) { return Vec2{1.f * RoundToInt(point.x), 1.f * RoundToInt(point.y)}; };
    _clips.push_back(_clips.back().Intersection(Rect::Between(nearest(bounds.Min()), nearest(bounds.Max()))));
}

void Painter::PopClip() {
    // The viewport is never popped, so one PopClip too many does nothing.
    if (_clips.size() > 1) _clips.pop_back();
}

bool Painter::IsVisible(const Rect& rect, const Affine& toWorld) const {
    // Tests the upright bounds, so a turned rectangle may count as visible when only its empty
    // corner meets the clip.
    return !(_worldToPixels * toWorld).Bounds(rect).Intersection(_clips.back()).IsEmpty();
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Affine& toWorld, const SpriteStyle& style) {
    // Written as a negated comparison so that a NaN alpha is turned away too.
    if (!sprite || !(style.color.a > 0)) return;
    // Without borders there is nothing to slice, so the picture is drawn whole, at the size of the
    // box.
    SpriteMode mode = style.mode == SpriteMode::Sliced && sprite.Border() == Edges{} ? SpriteMode::Simple : style.mode;
    PixelBox box(_target, _clips.back(), rect, _worldToPixels * toWorld,
                 mode == SpriteMode::Simple ? PixelBox::Snap::Size : PixelBox::Snap::Edges);
    if (!box.IsVisible()) return;
    box.Flip(style.flipX, style.flipY);
    box.Mask(style.fill);
    MaterialEffects effects = MaterialEffects::Apply(style.material, _time, box);
    Color color = style.color * effects.tint;

    // Screen pixels per SVG pixel: at 100 pixels a unit and 0.01 units per pixel, a picture 64
    // wide gets tiles of 64 pixels.
    Vec2 scale = box.Scale() * style.unitsPerPixel;
    Vec2 pixels = box.Area().Size();
    if (mode != SpriteMode::Simple) {
        pixels = sprite.Size() * scale;
        pixels = {std::max(MIN_TILE, std::round(pixels.x)), std::max(MIN_TILE, std::round(pixels.y))};
    }
    auto draw = [&](BitmapKind kind, Color tint, bool additive) {
        // The box is tested again because it has been masked, handed to the effects and perhaps
        // moved since the first test.
        if (!(tint.a > 0) || !box.IsVisible()) return;
        const Bitmap& bitmap = sprite.GetArtwork()->BitmapFor(_target.Cache(), pixels, kind, _still, !box.IsUpright());
        box.SetPaint(tint, tint, additive);
        if (mode == SpriteMode::Simple) return box.Draw(bitmap, box.Area());
        if (mode == SpriteMode::Tiled) return box.DrawTiled(bitmap, pixels);
        // The bitmap's size may differ from the shown size, so borders are scaled for each. For a
        // picture 32 wide with borders of 8, a bitmap 64 wide is cut at 16, and at a shown width
        // of 48 the border covers 12.
        Vec2 bitmapScale{bitmap.Width() / sprite.Size().x, bitmap.Height() / sprite.Size().y};
        Vec2 shownScale{pixels.x / sprite.Size().x, pixels.y / sprite.Size().y};
        box.DrawSliced(bitmap, Scaled(sprite.Border(), bitmapScale), box.Area(), Scaled(sprite.Border(), shownScale));
    };

    if (effects.outline.a > 0) {
        // For a viewport 1000 wide this is 4.2, rounded up to 5 pixels.
        float rim = std::ceil(_target.Viewport().width * RIM_WIDTH * 0.7f);
        for (Vec2 offset : {Vec2{rim, rim}, {-rim, rim}, {rim, -rim}, {-rim, -rim}}) {
            // Four shifted silhouettes go down before the picture, which then covers all but their
            // rim. Each move is undone, so later passes find the box in its place.
            box.Move(offset);
            draw(BitmapKind::Silhouette, Faded(effects.outline, color.a), false);
            box.Move(-offset);
        }
    }
    // At a blend of 0.3 the full picture is drawn and its grey copy laid over it at 30% alpha; at
    // 1 the coloured pass is left out. The glow adds the coloured picture once more on top.
    if (effects.greyscale < 1) draw(BitmapKind::Picture, color, style.additive);
    draw(BitmapKind::Greyscale, Faded(color, effects.greyscale), style.additive);
    draw(BitmapKind::Picture, color * effects.glow, true);
}

void Painter::DrawShape(const Rect& rect, const Affine& toWorld, const ShapeStyle& style) {
    PixelBox box(_target, _clips.back(), rect, _worldToPixels * toWorld, PixelBox::Snap::Edges);
    if (!box.IsVisible()) return;
    box.Mask(style.fill);
    MaterialEffects effects = MaterialEffects::Apply(style.material, _time, box);
    Color top = style.color * effects.tint, bottom = style.bottomColor.value_or(style.color) * effects.tint;
    Color outline = style.outlineColor * effects.tint;

    // The smaller scale keeps corners circular and the outline even when the object is stretched
    // more one way.
    float scale = std::min(box.Scale().x, box.Scale().y);
    float radius = style.radius * scale;
    // A visible outline never rounds away: 0.3 pixels still gives a ring of 1.
    float ring = style.outlineWidth > 0 && outline.a > 0 ? std::max(1.f, std::round(style.outlineWidth * scale)) : 0;
    // Ending under a solid outline, the fill neither seeps out around it nor leaves a gap.
    float inset = ring > 0 && outline.a >= top.a ? std::max(1.f, ring - 1) : 0;
    auto draw = [&](Color upper, Color lower, bool additive, float from, float ringWidth) {
        if (!(upper.a > 0 || lower.a > 0)) return;
        box.SetPaint(upper, lower, additive);
        DrawRounded(box, _target.Cache(), from, radius, ringWidth);
    };
    // Under an opaque ring of 3 pixels the inset is 2, so the fill reaches one pixel beneath it.
    // If the outline is fainter than the top colour, the fill runs to the edge. The ring comes
    // last, over both fill passes.
    draw(top, bottom, false, inset, 0);
    draw(top * effects.glow, bottom * effects.glow, true, inset, 0);
    if (ring > 0) draw(outline, outline, false, 0, ring);
}

void Painter::DrawPolyline(std::span<const Vec2> points, float width, const Affine& toWorld, Color color) {
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 span = points[i] - points[i - 1];
        float length = span.Magnitude();
        // Repeated points have no direction, and dividing by their length would give NaN.
        if (!(length > 0)) continue;
        Vec2 along = span / length;
        // The box runs half a width past both ends, and its oversized radius is cut to half the
        // width, giving round caps that overlap at joints. From (0,0) to (3,4) at width 1, it is 6
        // long and turned along (0.6, 0.8).
        DrawShape({-width / 2, -width / 2, length + width, width},
                  toWorld * Affine{along.x, along.y, -along.y, along.x, points[i - 1]},
                  {.color = color, .radius = width});
    }
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, const Affine& toWorld, Color color) {
    Affine boxToWorld = toWorld * Affine{.offset = topLeft};
    // One font size of margin keeps glyphs that reach past the laid-out bounds from being dropped
    // at the screen's edge.
    Vec2 margin{text.FontSize(), text.FontSize()};
    Rect reach = Rect::Between(text.Bounds().Min() - margin, text.Bounds().Max() + margin);
    if (!(color.a > 0) || !IsVisible(reach, boxToWorld)) return;
    PaintGlyphs(_target, _clips.back(), text, _worldToPixels * boxToWorld, color);
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        // Pictures in the text keep their own colours; only the text's alpha applies to them.
        if (glyph.sprite)
            DrawSprite(glyph.sprite, glyph.SpriteRect(), boxToWorld, {.color = Color::White.WithAlpha(color.a)});
    }
}

void Painter::DrawGlow(Vec2 center, float radius, float innerShare, const Affine& toWorld, Color color) {
    Rect rect{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    PixelBox box(_target, _clips.back(), rect, _worldToPixels * toWorld, PixelBox::Snap::Size);
    if (!box.IsVisible() || !(color.a > 0)) return;
    // Nobody can tell a glow's size to a few pixels, and few sizes keep the cache small.
    float wanted = std::ceil(box.Area().width / 8) * 8;
    // A box 61 wide becomes 64 and starts 1 pixel earlier, which keeps it about centred; the
    // height grows by the same 3. Above MAX_GLOW_DIAMETER the bitmap stays at that size and is
    // stretched.
    float extra = std::floor((wanted - box.Area().width) / 2);
    box.SetPaint(color, color, true);
    box.Draw(Shapes::Glow(_target.Cache(), ToInt(std::min(wanted, MAX_GLOW_DIAMETER)), innerShare),
             {-extra, -extra, wanted, box.Area().height + wanted - box.Area().width});
}

} // namespace zt
