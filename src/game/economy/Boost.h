#pragma once

#include "engine/Prelude.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class ZTTag;

ZT_ENUM(Operation, Add, Substract, Multiply, Reduction);
ZT_ENUM(BoostType, Attribute, TargetResource);
// The numbers are stored in save files.
ZT_ENUM(BoostAttribute, None = -1, SpinBoost, Endurance, MaxResearchPower, VialCapacity, AutoVialCollector,
        AdRewardBoost, ProductsPowerDemand, PassiveBasePower, LowerTurbineUpgradeCost, ResetTrivia,
        ReduceLocationResetCost, ManhattanBusinessRep = 1001, ManhattanScienceRep, ChristmasSantaPoints = 2001,
        ChristmasGrinchPoints, ChristmasPointsMultiplier = 2011, ChristmasToysProduction,
        ChristmasMischiefMarkMultiplier, ChristmasTamperedGiftsRatio, FactoryManualSpawnCostDiscount = 5010,
        FactoryManualSpawnItemDropChance);

// Throws unless exactly one of the two is set.
BoostType BoostTypeOf(BoostAttribute attribute, ZTResourceTypes target);

// A configured change of either one attribute or the production of one resource.
struct Boost {
    void Describe(Fields& fields);
    BoostType GetBoostType() const { return BoostTypeOf(BoostAttribute, BoostedResourceTarget); }
    static OrderedSet<zt::BoostAttribute> GetBoostAttributesInBoostCollection(const std::vector<Boost>& boosts);

    ZTResourceTypes BoostedResourceTarget = ZTResourceTypes::NA;
    zt::BoostAttribute BoostAttribute = zt::BoostAttribute::None;
    Operation BoostOperation = Operation::Add;
    // The amount of one level.
    float BaseFloatAmount = 0;
    std::vector<Ref<ZTTag>> TargetTags;
};

} // namespace zt
