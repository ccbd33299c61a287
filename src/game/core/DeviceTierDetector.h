#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(DeviceTier, Low = 0, Mid, High);

namespace DeviceTierDetector {

inline constexpr char CacheKey[] = "ZT_DeviceTier_v1";

// Rated once for each installation.
DeviceTier GetTier();

} // namespace DeviceTierDetector

} // namespace zt
