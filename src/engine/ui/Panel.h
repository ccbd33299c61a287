#pragma once

#include "engine/ui/Graphic.h"

namespace zt {

// A plain or rounded rectangle: cards, buttons, bars and dimmers.
class Panel : public FilledGraphic {
public:
    void Describe(Fields& fields) override;

    void SetRadius(float radius) { _radius = radius; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    void Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) override;

protected:
    bool IsBackdrop() const override { return true; }

private:
    float _radius = 0;
    std::optional<Color> _bottomColor;
    float _outlineWidth = 0;
    Color _outlineColor = Color::FromBytes(0x43, 0x29, 0x3a);
    // The height of a darker band along the bottom, inside the outline. It follows the colour unless it has its own.
    float _lip = 0;
    std::optional<Color> _lipColor;
    // How far below the panel its shadow falls.
    float _shadow = 0;
    Color _shadowColor = _outlineColor.WithAlpha(0.25f);
};

} // namespace zt
