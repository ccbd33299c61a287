/*
 * Draws sprites and rectangles at their object's transform, tinted by the ambient light unless
 * they are unlit. A sprite's rectangle comes from LocalBounds for both Draw and Bounds, so what is
 * drawn and what is measured agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(sprite, color, mode, flipX, flipY, additive, unlit, material);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // A side that only stretches over the parent was not given.
    Vec2 span = GetObject().AnchorMax() - GetObject().AnchorMin();
    // Multiplying by 0 marks a stretched side as not given, and the picture's own size then fills
    // it in.
    Vec2 size = GetObject().SizeDelta() * Vec2{span.x == 0 ? 1.f : 0.f, span.y == 0 ? 1.f : 0.f};
    Vec2 own = sprite.Size() / Sprite::PIXELS_PER_UNIT;
    // In Simple mode one given side scales the other. A 500 by 250 picture is 2 by 1 units, so a
    // width of 3 gives a scale of 1.5 and a height of 1.5. In other modes the side not given keeps
    // the picture's own length.
    float scale = mode != SpriteMode::Simple ? 1 : size.x > 0 ? size.x / own.x : size.y > 0 ? size.y / own.y : 1;
    Vec2 shown{size.x > 0 ? size.x : own.x * scale, size.y > 0 ? size.y : own.y * scale};
    Vec2 pivot = sprite.Pivot();
    // The pivot is mirrored along with the picture, so the same point of it stays on the object:
    // 0.2 becomes 0.8.
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    return {-pivot.x * shown.x, -pivot.y * shown.y, shown.x, shown.y};
}

Rect SpriteRenderer::Bounds() const { return GetObject().LocalToWorld().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(Painter& painter) {
    // Additive sprites skip the ambient light just as unlit ones do.
    painter.DrawSprite(sprite, LocalBounds(), GetObject().LocalToWorld(),
                       {.color = unlit || additive ? color : color * painter.AmbientLight(),
                        .mode = mode,
                        .unitsPerPixel = 1 / Sprite::PIXELS_PER_UNIT,
                        .flipX = flipX,
                        .flipY = flipY,
                        .additive = additive,
                        .material = &material});
}

void ShapeRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(color, bottomColor, radius, outlineWidth, outlineColor, unlit, material);
}

void ShapeRenderer::Draw(Painter& painter) {
    // White leaves the three colours below unchanged when they are multiplied by it.
    Color light = unlit ? Color::White : painter.AmbientLight();
    painter.DrawShape(GetObject().LocalRect(), GetObject().LocalToWorld(),
                      {.color = color * light,
                       .bottomColor = bottomColor.value_or(color) * light,
                       .radius = radius,
                       .outlineWidth = outlineWidth,
                       .outlineColor = outlineColor * light,
                       .material = &material});
}

} // namespace zt
