/*
 * Names the occasions for sounds; effect assets carry these tags. Names without a number count up
 * from Fireworks, so a new one inserted mid-list renumbers those that follow.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(AudioAssetTag, ButtonDown = -2, ButtonClick = -1, Fireworks = 0, MilestonesSuccess, MuscleUpgrade,
        ResearchAward, CashRegister, TriviaFailure, NobelsWin, MayorHello, Ding, Pizzicato, CrankUpgrade,
        CrankJuiceAdded, CrankJuiceUsed, MuscleTired, BuildingConstruction, Celebration, MuscleDowngrade, Eject,
        ChristmasBuilding = 2001);

} // namespace zt
