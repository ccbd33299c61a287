/*
 * Defines the location IDs and the enumerations that the location code shares.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

inline constexpr int MAIN_LOCATION_ID = 0;
inline constexpr int CHRISTMAS_LOCATION_ID = 1;

// How a location is unlocked.
ZT_ENUM(LocationRoute, FreeLocation, FullyLocked, PremiumUnlock, BasicUnlock, Event);
ZT_ENUM(SeekDirection, Previous = -1, Next = 1);
ZT_ENUM(PrestigeScope, Full, Inventions, Turbines, MusclesLevel, ScientistsLevel, City);
ZT_ENUM(ConsumerPerspectiveType, FarFlat, CloseUp, Tower);
// The explicit numbers are cast to ZTResourceTypes, so they must stay equal to the ones there.
// ManhattanScienceRep follows as 1002 and ChristmasGrinchPoints as 2002.
ZT_ENUM(ConsumerRewardType, None = -1, FuelEfficiency, MusclePower, VialCapacity, ResidentialLoadIncrease,
        AutoFuelBuyerSpeed, ManhattanBusinessRep = 1001, ManhattanScienceRep, ChristmasSantaPoints = 2001,
        ChristmasGrinchPoints);

} // namespace zt
