#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/render/raster/RenderTarget.h"

namespace zt {

// A local rectangle as it lands on a target: so many whole pixels wide and high, with its own coordinates running
// right and down from its top left. An upright box sits exactly on pixels, so bitmaps of its size are copied sharp.
class PixelBox {
public:
    enum class Snap {
        // Each edge goes to the nearest pixel.
        Edges,
        // The size stays the same as the box moves, and neighbours leave no gap.
        Size,
    };

    PixelBox(RenderTarget& target, const Rect& clip, const Rect& rect, const Affine& toPixels, Snap snap);

    bool IsVisible() const { return _visible; }
    bool IsUpright() const { return _upright; }
    Rect Area() const { return {0, 0, _size.x, _size.y}; }
    // Pixels per local unit.
    Vec2 Scale() const { return _scale; }

    void Move(Vec2 pixels);
    // Mirrors what is drawn from now on.
    void Flip(bool x, bool y);
    void SetPaint(Color top, Color bottom, bool additive);
    // Hides all but the filled part, besides what is hidden already.
    void Mask(Fill fill);

    void DrawPlain(const Rect& area) { DrawPatch(area, {}); }
    void Draw(const Bitmap& bitmap, const Rect& area);
    enum class Centre {
        Stretched,
        // Left out, as a ring's is.
        Hollow,
        // The whole band between the top and bottom borders is opaque white, as a filled shape's is, and is drawn
        // plain.
        SolidBand,
    };
    // Stretches all but the borders, which are given in the bitmap's pixels and in the box's.
    void DrawSliced(const Bitmap& bitmap, Edges sourceBorder, const Rect& area, Edges border,
                    Centre centre = Centre::Stretched);
    // From the bottom left.
    void DrawTiled(const Bitmap& bitmap, Vec2 tileSize);

private:
    // A box draws many patches, each of which needs these.
    struct Maps {
        Affine mirror;
        // From pixels to the box, mirrored.
        Affine fromPixels;
    };
    const Maps& CurrentMaps();
    void DrawPart(const Bitmap& bitmap, Rect source, Rect area, bool smooth);
    void DrawPatch(const Rect& area, Patch patch);

    RenderTarget& _target;
    Rect _clip;
    Affine _toPixels;
    Vec2 _size;
    Vec2 _scale;
    bool _upright = false;
    bool _visible = false;
    Paint _paint;
    Vec2 _mirror{1, 1};
    // None until a patch needs them after a move or a flip.
    std::optional<Maps> _maps;
    // Both masks ignore mirroring.
    Rect _shown;
    Fill _radial;
};

} // namespace zt
