/*
 * Defines the resource identifiers and the small values that describe a balance change or a price.
 * Numbers continue from the last explicit one, so ChristmasSantaGifts is 2003, and inserting a
 * name mid-run shifts those after it.
 */
#pragma once

#include "base/BigDouble.h"
#include "base/Enum.h"

namespace zt {

// The numbers are keys in save files.
ZT_ENUM(ZTResourceTypes, NA = -1, Cash, Research, UnclaimedPrestige, ClaimedPrestige, Nobels,
        ManhattanBusinessRep = 1001, ManhattanScienceRep, ChristmasSantaPoints = 2001, ChristmasGrinchPoints,
        ChristmasSantaGifts, ChristmasGrinchCurrency, ChristmasSantaGiftsAccumulated, ViradizudadoEnvriometer = 5001,
        ViradizudadoPollutingProduct, MachniopolisGreenProduct);

ZT_ENUM(ZTResourceFieldType, Amount, Rate);
ZT_ENUM(ZTResourceChangeType, NotSet = -2, Decrease = -1, Increase = 1);

struct ZTResourceChangedArgs {
    ZTResourceChangedArgs(ZTResourceTypes type, BigDouble amount, BigDouble changeAmount)
        : ResourceTypes(type), Amount(amount), ChangeAmount(changeAmount) {
        // A change of -5 gives Decrease and ChangeAmount stays -5; a change of 0 matches neither
        // test and keeps NotSet.
        if (changeAmount > 0) ChangeType = ZTResourceChangeType::Increase;
        if (changeAmount < 0) ChangeType = ZTResourceChangeType::Decrease;
    }

    ZTResourceTypes ResourceTypes;
    // The balance after the change.
    BigDouble Amount;
    BigDouble ChangeAmount;
    ZTResourceChangeType ChangeType = ZTResourceChangeType::NotSet;
};

// A price in a resource.
struct ResourceCost {
    BigDouble Amount;
    ZTResourceTypes ResourceType = ZTResourceTypes::NA;
};

} // namespace zt
