#pragma once

#include "base/Enum.h"

namespace zt {

// The two halves of a location's scene.
ZT_ENUM(LocalView, Plant, Lab);

// The plant's view is centred at x 0, and the laboratory's here.
inline constexpr float LAB_VIEW_OFFSET = 4.2f;

} // namespace zt
