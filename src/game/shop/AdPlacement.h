#pragma once

#include "base/Enum.h"

namespace zt {

// Where a rewarded advert is offered. Each has an ad unit of its own.
ZT_ENUM(AdPlacement, Undefined = -1, Mayor, Prestige, IdleReport, TriviaTryAgain, NobelsDiscount,
        FactorySpawnCostReset);

} // namespace zt
