#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Geometry.h"
#include "engine/render/Sprite.h"

namespace zt {

class Material;
class RenderTarget;
class TextLayout;

ZT_ENUM(SpriteMode, Simple, Sliced, Tiled);

// The side that a partial fill grows from. Radial fills start at twelve o'clock.
ZT_ENUM(FillMethod, None, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;
};

struct SpriteStyle {
    Color color;
    SpriteMode mode = SpriteMode::Simple;
    // Local units per SVG pixel, for the borders of a sliced picture and the tiles of a tiled one.
    float unitsPerPixel = 1;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    Fill fill;
    const Material* material = nullptr;
};

struct ShapeStyle {
    Color color;
    // Makes a vertical gradient, from `color` at the top.
    std::optional<Color> bottomColor;
    // At most half the shorter side is used, so a large radius gives a pill or a disc.
    float radius = 0;
    // The outline lies inside the rectangle.
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    Fill fill;
    const Material* material = nullptr;
};

// What drawables draw with. Every call takes local coordinates and the object's local-to-world map; for overlays the
// world is the screen. Whatever is off screen or clipped away costs next to nothing.
class Painter {
public:
    // `time` drives flicker and shake. A still picture takes the time to rasterise everything at its exact size.
    Painter(RenderTarget& target, float time, bool still);

    void DrawSprite(Sprite sprite, const Rect& rect, const Affine& toWorld, const SpriteStyle& style = {});
    // A plain, rounded, outlined or gradient rectangle.
    void DrawShape(const Rect& rect, const Affine& toWorld, const ShapeStyle& style);
    // With round ends and joints.
    void DrawPolyline(std::span<const Vec2> points, float width, const Affine& toWorld, Color color);
    // `topLeft` is the corner of the box that the text was laid out in. `color` is that of untagged text; its alpha
    // fades everything.
    void DrawText(const TextLayout& text, Vec2 topLeft, const Affine& toWorld, Color color);
    // An additive disc of light, at full strength inside `innerShare` of its radius and fading outwards.
    void DrawGlow(Vec2 center, float radius, float innerShare, const Affine& toWorld, Color color);

    // Clips to the upright box around the rectangle, within the clips already pushed.
    void PushClip(const Rect& rect, const Affine& toWorld);
    void PopClip();
    bool IsVisible(const Rect& rect, const Affine& toWorld) const;

    // Starts a drawable: sets the view, and drops any clip that an earlier one left behind.
    void Begin(const Affine& worldToScreen);
    // The global light, for drawables that are lit to multiply their colour by.
    Color AmbientLight() const { return _ambientLight; }
    void SetAmbientLight(Color light) { _ambientLight = light; }

private:
    RenderTarget& _target;
    float _time;
    bool _still;
    Affine _view;
    Affine _worldToPixels;
    // The first is the viewport.
    std::vector<Rect> _clips;
    Color _ambientLight;
};

} // namespace zt
