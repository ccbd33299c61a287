#pragma once

#include "base/Enum.h"

namespace zt {

// The kinds of state that a prestige can reset. Each owner tests its own kinds.
ZT_ENUM(ResettableType, NA = -1, Scientist = 1, Muscles, Turbines, Inventions, Resources, City, TreeMilestones, Trivia,
        MissionMilestone, Shop, Fortifiable = 999, Nobels, TreeUpgrades = 1111);

// A normal prestige pays prestige points out; a reverse one costs them.
ZT_ENUM(PrestigeType, NA = -1, Normal, Reverse);

} // namespace zt
