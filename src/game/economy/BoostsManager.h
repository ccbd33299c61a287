#pragma once

#include "game/core/Singleton.h"

namespace zt {

// Holds nothing: each source keeps its own boosts, and BoostSummary combines them.
class BoostsManager : public Singleton<BoostsManager> {};

} // namespace zt
