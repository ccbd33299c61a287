/*
 * Measures and draws a sprite. The mode, set or derived from the sprite's border, decides whether
 * the picture offers a layout a size of its own and whether its aspect can be kept. A new sprite
 * therefore marks the layout dirty.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void Image::Describe(Fields& fields) {
    FilledGraphic::Describe(fields);
    fields.Add("sprite", _sprite);
    fields.Add("mode", _mode);
    fields.Add("preserveAspect", _preserveAspect);
    fields.Add("flipX", _flipX);
    fields.Add("flipY", _flipY);
    fields.Add("additive", _additive);
}

void Image::SetSprite(Sprite sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    GetObject().MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (_sprite) GetObject().SetSize(_sprite.Size());
}

SpriteMode Image::Mode() const {
    return _mode.value_or(_sprite && _sprite.Border() != Edges{} ? SpriteMode::Sliced : SpriteMode::Simple);
}

Vec2 Image::Measure(float) {
    if (!_sprite || Mode() != SpriteMode::Simple) return {};
    Vec2 native = _sprite.Size();
    const LayoutHints& own = GetObject().Hints();
    // A fixed width scales the height along: a 200 by 100 sprite at width 50 measures 50 by 25.
    // Width wins when both are set.
    if (own.width) return native * (*own.width / native.x);
    if (own.height) return native * (*own.height / native.y);
    return native;
}

std::optional<Rect> Image::DrawnRect() const {
    if (!_sprite) return {};
    Rect rect = GetObject().LocalRect();
    if (!_preserveAspect || Mode() != SpriteMode::Simple) return rect;
    Vec2 native = _sprite.Size();
    // The tighter side sets the scale: 200 by 100 in a 100 by 100 rectangle is halved, giving half
    // extents of 50 by 25.
    Vec2 half = native * (std::min(rect.width / native.x, rect.height / native.y) / 2);
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) {
    if (!_sprite) return;
    SpriteStyle style{.color = GetColor() * state.tint,
                      .mode = Mode(),
                      .flipX = _flipX,
                      .flipY = _flipY,
                      .additive = _additive,
                      .fill = CurrentFill(),
                      .material = &GetMaterial()};
    Rect rect = *DrawnRect();
    // Declared outside the branch because the style holds a pointer to it until DrawSprite runs.
    // Greying a copy leaves the image's own material as it was.
    Material greyed;
    if (state.greyed) {
        greyed = GetMaterial();
        greyed.SetFloat("_GreyscaleBlend", 0.8f);
        style.material = &greyed;
    }
    painter.DrawSprite(_sprite, rect, toWorld, style);
}

} // namespace zt
