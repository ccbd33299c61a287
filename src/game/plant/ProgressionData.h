#pragma once

#include "game/economy/EarningsWrapper.h"
#include "game/plant/FastForwardType.h"

namespace zt {

struct LabProgressionData {
    // Vials for the collector.
    BigDouble ResearchPointsToGenerate;
    // Research that is credited directly.
    BigDouble ResearchPointsToCollect;
};

// What a location would produce over a span of real time.
struct ProgressionData {
    ProgressionData() = default;
    ProgressionData(zt::FastForwardType fastForwardType, TimeSpan worldTimeSpan, BigDouble cash,
                    LabProgressionData labProgression, BigDouble fuelToSpend, EarningsWrapper earnings)
        : Cash(cash),
          LabProgression(labProgression),
          FuelToSpend(fuelToSpend),
          WorldTimeSpan(worldTimeSpan),
          FastForwardType(fastForwardType),
          Earnings(std::move(earnings)) {}

    BigDouble Cash;
    LabProgressionData LabProgression;
    BigDouble FuelToSpend;
    TimeSpan WorldTimeSpan;
    zt::FastForwardType FastForwardType = zt::FastForwardType::IdleProgression;
    // Every resource, cash included.
    EarningsWrapper Earnings;
};

} // namespace zt
