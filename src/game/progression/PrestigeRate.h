#pragma once

#include "engine/Prelude.h"

namespace zt {

// Prestige points for each 100 cash. The rate starts far below one, which the usual formats would show as 0.
inline std::string FormatPrestigeRate(BigDouble rate) { return rate.ToString(rate < 1 ? "0.######" : "A2"); }

} // namespace zt
