/*
 * Lists the kinds of goal that a milestone can ask for.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

ZT_ENUM(MilestoneGoalType, InventionFortification, Currency, Vials, InventionLevel, Power, ZoneLevel, EarningRate,
        ResearchRate, ConsumersBuilt, ScientistsHired, TreeClaimeable, ResetCount);

} // namespace zt
