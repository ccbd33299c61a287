#pragma once

#include "base/Enum.h"

namespace zt {

// What a scientist multiplies in the location that it works in.
ZT_ENUM(ScientistBonus, Undefined = -1, IncreasedVialCapacity, IncreasedProductsUsage, IncreasedTurbinesEfficiency,
        AutoVialCollectorGrease);

} // namespace zt
