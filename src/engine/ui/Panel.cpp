/*
 * Draws a panel as up to three stacked shapes: a shadow, an outlined body in the lip colour, and
 * the face on top. One style is carried from shape to shape, so the order in which its fields are
 * set matters.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

namespace {

// Both ends of the blend have the face's alpha, so the lip is as opaque as the face.
Color LipOf(Color face) { return Lerp(face, Color::FromBytes(0x7a, 0x2f, 0x4f).WithAlpha(face.a), 0.28f); }

} // namespace

void Panel::Describe(Fields& fields) {
    FilledGraphic::Describe(fields);
    fields.Add("radius", _radius);
    fields.Add("bottomColor", _bottomColor);
    fields.Add("outlineWidth", _outlineWidth);
    fields.Add("outlineColor", _outlineColor);
    fields.Add("lip", _lip);
    fields.Add("lipColor", _lipColor);
    fields.Add("shadow", _shadow);
    fields.Add("shadowColor", _shadowColor);
}

void Panel::Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) {
    Rect rect = GetObject().LocalRect();
    if (rect.IsEmpty()) return;
    ShapeStyle style{.radius = _radius, .fill = CurrentFill()};
    if (_shadow != 0) {
        // The shadow fades with the panel: 0.25 under a half opaque panel becomes 0.125 before
        // shading.
        style.color = state.Shade(_shadowColor.WithAlpha(_shadowColor.a * Alpha()));
        painter.DrawShape({rect.x, rect.y - _shadow, rect.width, rect.height}, toWorld, style);
    }

    // Set only after the shadow, which is drawn without the panel's material and outline.
    style.material = &GetMaterial();
    style.outlineWidth = _outlineWidth;
    style.outlineColor = state.Shade(_outlineColor);
    if (_lip > 0) {
        style.color = state.Shade(_lipColor.value_or(LipOf(GetColor())));
        painter.DrawShape(rect, toWorld, style);
        Vec2 rim{_outlineWidth, _outlineWidth};
        // With an outline of 2 and a lip of 6, the face starts 8 above the panel's bottom and
        // leaves the band below it uncovered.
        rect = Rect::Between(rect.Min() + rim + Vec2{0, _lip}, rect.Max() - rim);
        style.radius = std::max(0.f, _radius - _outlineWidth);
        style.outlineWidth = 0;
    }
    style.color = state.Shade(GetColor());
    if (_bottomColor) style.bottomColor = state.Shade(*_bottomColor);
    if (style.color.a > 0 || style.outlineWidth > 0 || _bottomColor) painter.DrawShape(rect, toWorld, style);
}

} // namespace zt
