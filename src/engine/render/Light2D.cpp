/*
 * Draws a point light as one additive picture, either the cookie's shape or a round glow. A global
 * light draws nothing here.
 */
#include "engine/render/Light2D.h"

#include "base/Math.h"
#include "engine/assets/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

// Added light washes colours out quickly, so an intensity of 1 adds only this much.
constexpr float STRENGTH = 0.45f;

} // namespace

void Light2D::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(global, nightOnly, color, intensity, innerRadius, outerRadius, falloff, cookie);
}

void Light2D::Draw(Painter& painter) {
    if (global) return;
    // Ambient green of 0.9 gives 0 and 0.5 gives full strength; 0.7 gives half.
    float darkness = nightOnly ? InverseLerp(0.9f, 0.5f, painter.AmbientLight().g) : 1;
    Color glow = color.WithAlpha(Clamp01(color.a * intensity * darkness * STRENGTH));
    if (glow.a == 0) return;
    const Affine& toWorld = GetObject().LocalToWorld();
    if (cookie) {
        // The pivot is a share of the size: (0.5, 0.5) centres the cookie on the object.
        Vec2 size = cookie.Size() / Sprite::PIXELS_PER_UNIT, corner = -size * cookie.Pivot();
        painter.DrawSprite(cookie, Rect::Between(corner, corner + size), toWorld, {.color = glow, .additive = true});
    } else {
        // With no inner radius, a falloff of 1 gives an inner share of 0, and a falloff of 0 gives
        // 0.5.
        painter.DrawGlow({}, outerRadius, Lerp(Clamp01(innerRadius / outerRadius), 1, (1 - falloff) / 2), toWorld,
                         glow);
    }
}

} // namespace zt
