#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace zt {

// A picture. Without a sprite it shows nothing.
class Image : public FilledGraphic, public ILayoutContent {
public:
    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Gives the object the size of the picture.
    void SetNativeSize();

    // The part of its rectangle that the picture fills, in local space; none without a picture.
    std::optional<Rect> DrawnRect() const;

    Vec2 Measure(float width) override;
    void Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) override;

protected:
    bool IsBackdrop() const override { return Mode() != SpriteMode::Simple; }

private:
    SpriteMode Mode() const;

    Sprite _sprite;
    // Unless set, a picture with a border is sliced.
    std::optional<SpriteMode> _mode;
    bool _preserveAspect = true;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
};

} // namespace zt
