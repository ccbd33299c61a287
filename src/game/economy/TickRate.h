#pragma once

namespace zt {

// A rate per second is the last tick's earnings times this.
inline constexpr int TICKS_PER_SECOND = 2;

} // namespace zt
