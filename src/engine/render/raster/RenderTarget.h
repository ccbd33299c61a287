#pragma once

#include <span>

#include "base/Math.h"
#include "engine/render/raster/BitmapCache.h"

namespace zt {

// A tint that may change from one row of pixels to another.
struct Paint {
    Color top;
    Color bottom = top;
    float topY = 0;
    float bottomY = 0;
    bool additive = false;

    // Premultiplied. Adding light is blending with no alpha, so one blend mode serves everything.
    Color At(float y) const {
        Color color = Lerp(top, bottom, InverseLerp(topY, bottomY, y));
        float alpha = Clamp01(color.a);
        return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, additive ? 0 : alpha};
    }
};

// The one thing a target draws: a convex polygon, plain or filled from a bitmap. In pixels, y down.
struct Patch {
    std::span<const Vec2> corners;
    // On whole pixels, inside the viewport.
    Rect clip;
    Paint paint;
    const Bitmap* bitmap = nullptr;
    // The part of the bitmap that may be read, on whole pixels.
    Rect source;
    Affine toSource;
    bool smooth = true;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    // Follows the size of the window, and blackens the bars beside the viewport.
    virtual void BeginFrame() = 0;
    virtual void Draw(const Patch& patch) = 0;
    virtual void Present() = 0;
    // The window lost what it showed, and the next frame shows all of it.
    virtual void Repaint() {}
    // The viewport's pixels; their alpha means nothing.
    virtual Bitmap ReadPixels() = 0;

    // The pixels that show the screen.
    const Rect& Viewport() const { return _viewport; }
    BitmapCache& Cache() { return _cache; }

    // The largest centred rectangle of the screen's shape, on whole pixels.
    static Rect Letterbox(Vec2 size);
    static Affine ScreenToPixels(const Rect& viewport);

protected:
    void StartFrame(Vec2 size);

private:
    Rect _viewport;
    BitmapCache _cache;
};

} // namespace zt
