#pragma once

#include "game/economy/Boost.h"

namespace zt {

class ConsumerPrototype;

// The consumer that would be built next.
struct ConsumerConstructionData {
    Ref<zt::ConsumerPrototype> ConsumerPrototype;
    float Load = 0;
    ZTResourceTypes CostType = ZTResourceTypes::Cash;
    BigDouble Cost;
    std::vector<Boost> Boosts;
    std::vector<Boost> OneTimeBoosts;
    int ZoneId = 0;
    int ConsumerIndexInZone = 0;
    int ZoneCapacity = 0;
};

// Shared, so that a listener keeps what it was given; null while no slot is free.
using NextConsumer = std::shared_ptr<const ConsumerConstructionData>;

// Why no slot is free.
ZT_ENUM(ZoneConstructionLimits, None, NextZoneLocked, NextZoneUnlockedButUpgradedable, AllZonesUnlockedAndUpgraded);

struct ConstructionPossibleData {
    bool IsConstructionPossible = false;
    BigDouble TotalPower;
    BigDouble ExcessPower;
    // The excess over the next consumer's load; not a number without one.
    float PowerRatio = 0;
    // The first locked zone, while that is the limit.
    int NextZoneID = -1;
    zt::ZoneConstructionLimits ZoneConstructionLimits = zt::ZoneConstructionLimits::None;
};

} // namespace zt
