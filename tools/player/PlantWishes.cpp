/*
 * Lists what the power plant could buy at the active location: a muscle or its training for the
 * open turbines, their next ranks, and the locked floors. Each wish carries its cost, an action to
 * run later, and either the power it is expected to add or a weight. Prices, ranks and outputs are
 * read while the list is made, so it describes that moment only.
 */
#include "game/core/GameFeatures.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/IWorker.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/ui/CrankManagementMenu.h"
#include "player/Wish.h"

namespace zt {
namespace {

constexpr int RANKS_PLANNED_AHEAD = 5;

// A tier's bonus is worth the few ranks that lead to it, so each of them counts for a share of it.
BigDouble WattsOfNextRank(const CrankTurbine& turbine) {
    // Within 5 ranks of a tier, half the present output divided by the ranks left is added. At 100
    // W, with 110 W next and a tier 2 ranks off, the gain is 10 + 100 / 4 = 35; with the tier 6
    // ranks off it is just 10. The tier must lie above the current rank, as the distance divides.
    int rank = turbine.Rank.Value();
    float gain = turbine.GetMaximumOutput(rank + 1) - turbine.GetMaximumOutput(rank);
    int ranksToTier = turbine.GetNextRankUpgrade() - rank;
    if (ranksToTier <= RANKS_PLANNED_AHEAD) gain += turbine.GetMaximumOutput() / static_cast<float>(2 * ranksToTier);
    return gain;
}

void Hire(Ref<CrankTurbine> turbine) {
    Ref<UIMenu> menu = UIManager::Instance()->GetMenuByType(MenuType::MuscleManagementMenu);
    // HireMuscle is not told the turbine, so the menu must be opened on it first.
    menu->OpenMenu(turbine);
    menu.As<CrankManagementMenu>()->HireMuscle();
}

void AddMuscleWish(Wishes& wishes, Ref<CrankTurbine> turbine) {
    const ElementProperties& slot = turbine->ElementProperties;
    Ref<IWorker> muscle = turbine->AssignedMuscle();
    if (!muscle) {
        if (!Features().IsCrankMuscleUnlocked.Value()) return;
        wishes.push_back({.Name = Local(Format("muscle {0}", turbine->Index + 1)),
                          .Cost = InResource({slot.MuscleCost, slot.CostType}),
                          .Buy = [=] { Hire(turbine); },
                          .Power = turbine->GetMaximumOutput()});
        return;
    }
    ZTCost cost = WorkersManager::Instance()->GetWorkerUpgradeCost(Here().LocationAsset, muscle);
    if (!muscle->IsNextUpgradeUnlocked() || cost.Amount.IsNaN()) return;
    // Training pays where the power comes from.
    float share = turbine->GetMaximumOutput() / std::max(1.f, Here().PowerPlant->TotalPower());
    // The share is held between 0.1 and 1, so weights run from 1.5 to 15: a turbine giving 50 of
    // 200 W gets 1.5 / 0.25 = 6. Buy reads Here() only when it runs, so the same location must
    // still be active then.
    wishes.push_back({.Name = "muscle trained",
                      .Cost = InResource(cost),
                      .Buy = [=] { WorkersManager::Instance()->AttemptUpgradeWorker(Here().LocationAsset, muscle); },
                      .Weight = 1.5 / Clamp(share, 0.1f, 1.f),
                      .Raises = Local(Format("muscle {0}", turbine->Index + 1)),
                      .Level = muscle->Level() + 1});
}

} // namespace

void AddPlantWishes(Wishes& wishes) {
    const PowerPlant& plant = *Here().PowerPlant;
    for (const Ref<PowerSourceElement>& element : plant.ActiveTurbines) {
        Ref<CrankTurbine> turbine = element.As<CrankTurbine>();
        AddMuscleWish(wishes, turbine);
        // Comes after the muscle's wish, so a turbine at its highest rank can still have its
        // muscle hired or trained.
        if (turbine->IsMaxLevel()) continue;
        // Rank counts from 0 and the name from 1: at Rank 0 the purchase is called rank 2, while
        // Level is 1.
        wishes.push_back({.Name = Format("rank {0} of turbine {1}", turbine->Rank.Value() + 2, turbine->Index + 1),
                          .Cost = {turbine->BuyCost(), ZTResourceTypes::Cash},
                          .Buy = [=] { turbine->OnBuyClick(); },
                          .Power = WattsOfNextRank(*turbine),
                          .IsRoutine = true,
                          .Raises = Local(Format("turbine {0}", turbine->Index + 1)),
                          .Level = turbine->Rank.Value() + 1});
    }
    for (Ref<LockedTurbine> floor : plant.LockedTurbines) {
        // The saved index, not the position in this list, picks the floor's properties and its
        // name.
        int index = floor->GetSavedProperties().Index;
        const ElementProperties& slot = At(Here().LocationAsset->PowerSourcePrototype->ElementProperties, index);
        wishes.push_back({.Name = Local(Format("turbine {0}", index + 1)),
                          .Cost = {slot.StartingCost, ZTResourceTypes::Cash},
                          .Buy = [=] { floor->Unlock(); },
                          .Power = slot.BaseIncome * 100});
    }
}

} // namespace zt
