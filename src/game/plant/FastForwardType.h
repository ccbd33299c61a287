#pragma once

#include "base/Enum.h"

namespace zt {

// IdleProgression is a real absence; the others are jumps in time that the player is given.
ZT_ENUM(FastForwardType, IdleProgression, CashOnly, ResearchOnly, CashAndResearchOnly);

} // namespace zt
