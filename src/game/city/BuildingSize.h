#pragma once

#include "base/Enum.h"

namespace zt {

// Its number is the count of floors.
ZT_ENUM(BuildingSize, Undefined = -1, OneFloor = 1, TwoFloors, ThreeFloors, FourFloors);

} // namespace zt
