#pragma once

#include "engine/Prelude.h"
#include "game/economy/LocationEnums.h"

namespace zt {

class InventionPrototype;

ZT_ENUM(ChristmasTaskType, LifetimeToysProduction, TotalLights, MusclesUpgrade, DudezLevel, InventionLevel,
        TurbineUpgrades);

// What one sabotage takes away.
struct ResetData {
    zt::PrestigeScope PrestigeScope = zt::PrestigeScope::Full;
    // For the Inventions scope.
    Ref<zt::InventionPrototype> InventionPrototype;
    int DowngradeAmout = 0;
};

// The words of a sabotage row. The amount is empty but for an invention.
struct SabotageTexts {
    std::string Header;
    std::string Description;
    std::string Tooltip;
    std::string DowngradeAmount;
};

// The rules of the Christmas sabotages: what a task counts, and what a sabotage resets in the active location.
namespace ChristmasSabotage {

SabotageTexts TextsFor(PrestigeScope scope, std::string_view inventionName, int downgradeAmount);

// How far the player has come on a task; 0 where there is nothing to count.
BigDouble CurrentAmount(ChristmasTaskType task, const InventionPrototype* invention);

// Resets what the scope names and nothing else: never a prestige, which would spend one of the event's plays.
void Apply(const ResetData& reset);

} // namespace ChristmasSabotage

} // namespace zt
