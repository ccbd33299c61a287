#pragma once

#include "game/economy/BoostSummary.h"
#include "game/economy/RequirementType.h"

namespace zt {

class InventionPrototype;

// What a zone's next upgrade needs, and how much of it is there. With a limit, only the occupancy is filled in.
struct ZoneUpgradePossibleResult {
    ZT_NESTED_ENUM(ZoneUpgradeLimitReason, None, NoUpgradeableZonesAbility, IsMaxLevel);

    bool IsUpgradePossible = false;
    std::vector<Ref<InventionPrototype>> FulfilledUpgrades;
    std::vector<Ref<InventionPrototype>> MissingUpgrades;
    float RequiredPower = -1;
    float AvailablePower = -1;
    float PowerRatio = -1;
    BigDouble ResourceAmount = -1;
    BigDouble ResourceRequirements = -1;
    RequirementType ResourceCostType = RequirementType::Nobels;
    bool IsFull = false;
    int Occupants = 0;
    int MaxOccupancy = 0;
    ZoneUpgradeLimitReason UpgradeLimitReason = ZoneUpgradeLimitReason::None;
    OrderedMap<BoostAttribute, BoostSummary> Boosts;
};

} // namespace zt
