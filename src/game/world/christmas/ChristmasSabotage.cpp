/*
 * Supplies the wording of the Christmas sabotages, measures the amounts their tasks ask for, and
 * carries out their resets. TextsFor and Apply choose by scope and CurrentAmount by task, while
 * the helpers do the work through the managers and keep nothing between calls. The city, turbines
 * and laboratory are those of the active location, but the muscles are looked up by the Christmas
 * location's ID, so the two agree only while that location is active.
 */
#include "game/world/christmas/ChristmasSabotage.h"

#include "game/city/ConsumerManager.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerSourceElement.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {
namespace {

// Needs an active location, as it is dereferenced without a test. CurrentAmount calls this first,
// so it has that need for every task.
Location& Active() { return *LocationsManager::Instance()->ActiveLocation; }

// Null both for a missing invention and for an upgrade that is not a local one, so callers need a
// single test.
Ref<ILocalUpgrade> UpgradeOf(const InventionPrototype* invention) {
    if (!invention) return nullptr;
    return InventionsManager::Instance()->GetUpgradeByUUID(invention->UID).As<ILocalUpgrade>();
}

void ResetCity() {
    ConsumerManager& city = *Active().PowerPlant->ConsumerManager;
    city.Reset();
    // Comes after Reset, so that it acts on the emptied city.
    city.SetMayorOrFirstHouse();
}

// Back to their first rank, or to the first of the tier they are fortified at.
void ResetTurbines() {
    // Lent to the turbines by pointer and gone when this function returns, so PrestigeReset must
    // not hold on to it.
    PrestigeResetSettings turbinesOnly;
    turbinesOnly.ItemsToReset = {ResettableType::Turbines};
    for (const Ref<PowerSourceElement>& turbine : Active().PowerPlant->ActiveTurbines)
        turbine->PrestigeReset(&turbinesOnly);
}

void ResetMuscles() {
    for (const Ref<IWorker>& muscle : WorkersManager::Instance()->GetWorkersByLocation(CHRISTMAS_LOCATION_ID))
        muscle->DowngradeToLevel(1);
}

void ResetScientist(Scientist* scientist) {
    // A lookup by ID may find nobody, and then there is nothing to lower.
    if (scientist) ScientistManager::Instance()->DowngradeScientist(scientist, 1);
}

void ResetAllScientists() {
    Ref<ScientistManager> scientists = ScientistManager::Instance();
    for (const auto& [uid, scientist] : scientists->ScientistByUID) {
        // Scientists who are not hired, or who are in another location, keep their level.
        if (scientist->IsHired() && scientist->IsInLocation(Active().ID())) ResetScientist(scientist.get());
    }
}

void LowerInvention(const InventionPrototype* invention, int amount) {
    Ref<ILocalUpgrade> upgrade = UpgradeOf(invention);
    if (!upgrade) return;
    LocationAsset* location = Active().LocationAsset;
    int level = upgrade->GetLevel(location);
    // Levels start at 0 for an owned invention, so a negative one means there is nothing left to
    // take.
    if (level < 0) return;
    // Stops at -1, the level of an invention not owned. Lowering level 4 by 3 gives 1, while
    // lowering level 1 by 3 would give -2 and ends at -1.
    InventionsManager::Instance()->Downgrade(upgrade, location, std::max(-1, level - amount));
}

} // namespace

SabotageTexts ChristmasSabotage::TextsFor(PrestigeScope scope, std::string_view inventionName, int downgradeAmount) {
    switch (scope) {
    case PrestigeScope::Full:
        return {"Destroy Everything!", "Required lifetime toys:",
                "Gain lots of evil points<br>but destroys your city,<br>turbines, muscles, scentists and lab."};
    case PrestigeScope::Inventions:
        return {Format("Downgrade {0}", inventionName), Format("Minimum {0}", inventionName),
                Format("Lowers {0} by {1}", inventionName, downgradeAmount), Format("-{0}", downgradeAmount)};
    case PrestigeScope::Turbines:
        return {"Reset Turbines Level", "Minimum Turbines Upgrades:", "All turbines will be set to level 1"};
    case PrestigeScope::MusclesLevel:
        return {"Reset Muscles Level", "Minimum Muscle Upgrades:", "All Muscles will be set to level 1"};
    case PrestigeScope::ScientistsLevel:
        return {"Reset Dudez Level", "Minimum Dudez Level:", "Dudez will be set to level 1"};
    case PrestigeScope::City: return {"Reset all zones!", "Minimum lights amount:", "Destroys the city"};
    }
    return {};
}

BigDouble ChristmasSabotage::CurrentAmount(ChristmasTaskType task, const InventionPrototype* invention) {
    Location& location = Active();
    switch (task) {
    case ChristmasTaskType::LifetimeToysProduction:
        return location.GetBalance(ZTResourceTypes::ChristmasSantaGiftsAccumulated);
    case ChristmasTaskType::TotalLights:
        return static_cast<double>(location.PowerPlant->ConsumerManager->GetConsumers().size());
    case ChristmasTaskType::MusclesUpgrade: {
        int upgrades = 0;
        // Only levels above the first count: muscles at levels 1, 3 and 4 give 0 + 2 + 3 = 5.
        for (const Ref<IWorker>& muscle : WorkersManager::Instance()->GetWorkersByLocation(CHRISTMAS_LOCATION_ID))
            upgrades += muscle->Level() - 1;
        return upgrades;
    }
    case ChristmasTaskType::DudezLevel: {
        Ref<Scientist> dudez = ScientistManager::Instance()->GetScientistByID(ScientistManager::DUDEZ_UID);
        return dudez ? dudez->Level() : 0;
    }
    case ChristmasTaskType::InventionLevel: {
        Ref<ILocalUpgrade> upgrade = UpgradeOf(invention);
        // Shifts levels that start at -1 to a count that starts at 0: not owned gives 0, and level
        // 0 gives 1. A missing upgrade also counts as 0.
        return upgrade ? upgrade->GetLevel(location.LocationAsset) + 1 : 0;
    }
    case ChristmasTaskType::TurbineUpgrades: {
        int ranks = 0;
        for (const Ref<PowerSourceElement>& turbine : location.PowerPlant->ActiveTurbines)
            ranks += turbine->Rank.Value();
        return ranks;
    }
    }
    return 0;
}

void ChristmasSabotage::Apply(const ResetData& reset) {
    switch (reset.PrestigeScope) {
    // Runs the helpers of the city, turbines and muscles scopes, but goes further with scientists,
    // lowering all those hired in the location and not Dudez alone. Inventions are not lowered by
    // an amount here; the laboratory's manager does its own reset.
    case PrestigeScope::Full:
        ResetCity();
        ResetTurbines();
        ResetMuscles();
        ResetAllScientists();
        Active().Lab->LabManager->PrestigeReset();
        break;
    case PrestigeScope::Inventions: LowerInvention(reset.InventionPrototype, reset.DowngradeAmout); break;
    case PrestigeScope::Turbines: ResetTurbines(); break;
    case PrestigeScope::MusclesLevel: ResetMuscles(); break;
    case PrestigeScope::ScientistsLevel:
        ResetScientist(ScientistManager::Instance()->GetScientistByID(ScientistManager::DUDEZ_UID));
        break;
    case PrestigeScope::City: ResetCity(); break;
    }
}

} // namespace zt
