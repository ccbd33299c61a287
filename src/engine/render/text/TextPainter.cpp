/*
 * Draws a layout's glyphs through bitmap masks kept in the target's cache. PaintGlyphs goes over
 * the text for shadows, then outlines, then faces, and GlyphPainter gets the mask for each glyph
 * and places it. Masks are made only at stepped sizes and shifts, so that nearby sizes and
 * positions share them. Upright text has its masks set on whole pixels, while turned or very large
 * text has them scaled through the transform.
 */
#include "engine/render/text/TextPainter.h"

#include <algorithm>

#include "engine/render/raster/RenderTarget.h"
#include "engine/render/text/Font.h"

namespace zt {
namespace {

// In ems.
constexpr float OUTLINE_WIDTH = 0.095f;
constexpr float SHADOW_DROP = 0.075f;
// Glyphs are rasterised at so many sizes for each doubling, and so many places within a pixel.
constexpr float SIZE_STEPS = 24;
constexpr int SHIFTS = 3;
constexpr float MIN_PIXELS = 2;
constexpr float MAX_PIXELS = 256;

enum class Pass { Shadow, Outline, Face };

class GlyphPainter {
public:
    // Upright means no turn, skew or mirroring and one scale both ways. There a and d have
    // opposite signs, because y runs up in the layout and down in pixels.
    GlyphPainter(RenderTarget& target, const Rect& clip, const Affine& toPixels)
        : _target(target),
          _clip(clip),
          _toPixels(toPixels),
          _scale(Vec2{toPixels.c, toPixels.d}.Magnitude()),
          _upright(std::abs(toPixels.b) + std::abs(toPixels.c) + std::abs(toPixels.a + toPixels.d) < _scale * 0.004f &&
                   toPixels.a > 0) {}

    void Draw(const PlacedGlyph& glyph, Color color, bool outlined, bool dropped) {
        float pixels = glyph.size * _scale;
        Vec2 pen = _toPixels.Apply(glyph.position);
        Rect reach{pen.x - 2 * pixels, pen.y - 2 * pixels, 4 * pixels, 4 * pixels};
        // The reach is a rough two ems each way, tested before any mask is made. The negated
        // comparison refuses NaN too.
        if (!(pixels >= MIN_PIXELS) || !std::isfinite(pen.x + pen.y + pixels) || reach.Intersection(_clip).IsEmpty())
            return;

        // The glyphs of a text mostly share a size.
        if (pixels != _sizedFor) {
            _sizedFor = pixels;
            // A size of 33 pixels gives step 121, which is rasterised at about 32.9.
            _step = RoundToInt(std::log2(std::min(pixels, MAX_PIXELS)) * SIZE_STEPS);
            _rasterPixels = std::exp2(_step / SIZE_STEPS);
        }
        int step = _step;
        float rasterPixels = _rasterPixels;
        int shift = 0;
        Affine place;
        if (_upright && pixels <= MAX_PIXELS) {
            // Rounds to the nearest third of a pixel: 10.9 becomes 11.07, so pixel 11 with shift
            // 0.
            float x = pen.x + 0.5f / SHIFTS;
            shift = ToInt((x - std::floor(x)) * SHIFTS);
            place.offset = {std::floor(x), std::round(pen.y)};
        } else {
            float units = glyph.size / rasterPixels;
            place = _toPixels * Affine{units, 0, 0, -units, glyph.position};
        }

        // Everything the rasterising depends on must be in the key, or a glyph would get another
        // one's mask.
        BitmapKey key{BitmapKind::Glyph, glyph.font, glyph.index, step, shift * 2 + outlined};
        const Bitmap& mask = _target.Cache().Get(key, [&] {
            float outline = outlined ? std::max(1.f, rasterPixels * OUTLINE_WIDTH) : 0;
            return glyph.font->Rasterize(glyph.index, rasterPixels, static_cast<float>(shift) / SHIFTS, outline);
        });
        float drop = dropped ? std::max(1.f, std::round(rasterPixels * SHADOW_DROP)) : 0;
        place = place * Affine{.offset = {static_cast<float>(mask.left), mask.top + drop}};

        float margin = _upright ? 0 : 1;
        Rect source{-margin, -margin, mask.Width() + 2 * margin, mask.Height() + 2 * margin};
        if (source.IsEmpty()) return;
        Vec2 min = source.Min(), max = source.Max();
        Vec2 corners[] = {place.Apply(min), place.Apply({max.x, min.y}), place.Apply(max), place.Apply({min.x, max.y})};
        _target.Draw({corners, _clip, {color}, &mask, source, place.Inverse()});
    }

private:
    RenderTarget& _target;
    Rect _clip;
    Affine _toPixels;
    // Must stay declared before _upright, whose initialiser reads it.
    float _scale;
    bool _upright;
    // The size step of the glyph size last drawn.
    float _sizedFor = 0;
    int _step = 0;
    float _rasterPixels = 0;
};

} // namespace

void PaintGlyphs(RenderTarget& target, const Rect& clip, const TextLayout& text, const Affine& toPixels, Color color) {
    GlyphPainter painter(target, clip, toPixels);
    // Pass by pass, so that no outline covers the letter before it.
    for (Pass pass : {Pass::Shadow, Pass::Outline, Pass::Face}) {
        for (const PlacedGlyph& glyph : text.Glyphs()) {
            // The label's alpha is left out here because the fade below multiplies by it. At an
            // alpha of 0.5 an opaque face gets 0.5 and an opaque outline 0.25.
            Color paint = pass == Pass::Shadow    ? text.ShadowColor()
                          : pass == Pass::Outline ? glyph.outlineColor
                                                  : glyph.color.value_or(color.WithAlpha(1));
            // What lies behind the face shows through it as it fades, so that fades sooner.
            paint.a *= pass == Pass::Face ? color.a : color.a * color.a;
            if (!glyph.font || !(paint.a > 0)) continue;
            // The shadow of an outlined glyph uses the outlined mask, so it is as wide as the
            // outline.
            painter.Draw(glyph, paint, pass != Pass::Face && glyph.outlineColor.a > 0, pass == Pass::Shadow);
        }
    }
}

} // namespace zt
