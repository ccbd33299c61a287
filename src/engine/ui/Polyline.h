/*
 * Holds a list of points and draws them as one line of a single thickness, in the graphic's shaded
 * colour.
 */
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace zt {

// A line through points that are measured from its object's pivot.
class Polyline : public Graphic {
public:
    void Describe(Fields& fields) override;

    // Refers to the polyline's own list, so a later SetPoints changes what the caller sees through
    // it.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { _thickness = thickness; }

    void Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) override {
        painter.DrawPolyline(_points, _thickness, toWorld, state.Shade(GetColor()));
    }

private:
    std::vector<Vec2> _points;
    float _thickness = 8;
};

} // namespace zt
