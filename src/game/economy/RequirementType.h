#pragma once

#include "base/BigDouble.h"
#include "base/Enum.h"

namespace zt {

// The currency, rate or store product that a cost asks for.
ZT_ENUM(RequirementType, NA = -1, Coin, Prestige, Vials, Nobels, IAP, LocationEarningRate, LocationResearchRate,
        TotalFactoryProduction, ManhattanBusinessRep = 1001, ManhattanScienceRep, ChristmasSantaPoints = 2001,
        ChristmasGrinchPoints, ChristmasSantaGifts, ChristmasGrinchCurrency, ZTResource = 9999);

// An amount that is not a number means that there is nothing left to buy.
struct ZTCost {
    BigDouble Amount;
    RequirementType CostType = RequirementType::NA;
};

} // namespace zt
