#pragma once

#include "base/Geometry.h"

// Screen coordinates are the same whatever the window's size: origin at the bottom left, y up.
namespace zt::Screen {

inline constexpr Vec2 SIZE{1080, 1920};
inline constexpr Rect BOUNDS{0, 0, SIZE.x, SIZE.y};
// A window has no notches, so all of it is safe.
inline constexpr Rect SAFE_AREA = BOUNDS;

} // namespace zt::Screen
