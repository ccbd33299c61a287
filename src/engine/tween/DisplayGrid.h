#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

namespace zt {

class GameObject;

// A change of an object's pose: a move in its parent's units, a turn, and what its scale is multiplied by.
struct PoseChange {
    Vec2 move;
    float degrees = 0;
    Vec2 growth{1, 1};
};

// How many pixels the change moves the object's picture, or its rectangle, by on the display; for an object with
// neither, its descendants'. Infinite without a display or a camera to measure on, and for a turn or growth of an
// object with nothing drawn below it.
float PixelsMoved(const GameObject& object, const PoseChange& change);

// Motion changes a turned picture a little every frame, and every frame it is drawn again with all that stands over
// it, though a change below a pixel shows next to nothing. So animated values go on a grid: the nearest value whose
// change from rest is whole pixels, given how many pixels a unit moves; or whole steps of the display's 8-bit colour
// channels. An infinite measure leaves the value as it is.
float OnPixelGrid(float value, float pixelsPerUnit);
Color OnColourGrid(Color color);

} // namespace zt
