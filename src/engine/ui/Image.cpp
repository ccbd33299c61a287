#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace zt {

void Image::SetSprite(Sprite sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    Owner().MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    Vec2 center = (Owner().AnchorMin() + Owner().AnchorMax()) / 2;
    Owner().SetAnchors(center, center);
    Owner().SetSizeDelta(_sprite.Size());
}

SpriteMode Image::Mode() const {
    return _mode.value_or(_sprite && _sprite.Border() != Edges{} ? SpriteMode::Sliced : SpriteMode::Simple);
}

Vec2 Image::Measure(float) {
    if (!_sprite || Mode() != SpriteMode::Simple) return {};
    Vec2 native = _sprite.Size();
    Vec2 own = OwnSize(Owner());
    if (own.x > 0) return native * (own.x / native.x);
    if (own.y > 0) return native * (own.y / native.y);
    return native;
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
    Rect rect = Owner().GetRect();
    if (_preserveAspect && style.mode == SpriteMode::Simple) {
        Vec2 native = _sprite.Size();
        Vec2 half = native * (std::min(rect.width / native.x, rect.height / native.y) / 2);
        rect = Rect::Between(rect.Center() - half, rect.Center() + half);
    }
    Material greyed;
    if (state.greyed) {
        greyed = GetMaterial();
        greyed.SetFloat("_GreyscaleBlend", 0.8f);
        style.material = &greyed;
    }
    painter.DrawSprite(_sprite, rect, toWorld, style);
}

} // namespace zt
