#pragma once

#include "base/Enum.h"

namespace zt {

// What a store product gives for as long as it is owned.
ZT_ENUM(PermanentRewardType, Undefined = -1, SkipAllAds = 1);

} // namespace zt
