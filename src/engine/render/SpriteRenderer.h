#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace zt {

// A picture in the world, with its pivot on its object. It has its own size unless the object is given a width, a
// height or both.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    // In local units, and in the world's.
    Rect LocalBounds() const;
    Rect Bounds() const;

    Sprite sprite;
    Color color;
    SpriteMode mode = SpriteMode::Simple;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    // The global light leaves it alone: for windows, lamps and signs.
    bool unlit = false;
    Material material;
};

// A plain, rounded or gradient rectangle in the world that fills its object's: skies, ground, walls.
class ShapeRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    Color color;
    std::optional<Color> bottomColor;
    float radius = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::FromBytes(67, 41, 58);
    bool unlit = false;
    Material material;
};

} // namespace zt
