/*
 * Follows juice bottles from purchase to drinker: bought by hand or by the auto buyer, stocked,
 * and drunk by muscles whose endurance has run out. PlantTest fixes the figures, with a bottle at
 * 10 and room for 6, so expected money and stock can be worked out by hand. The later tests move
 * between two locations to see how auto buyers are shared, and through prestiges to see who is
 * still registered as a drinker.
 */
#include "PlantTest.h"
#include "game/plant/GlobalFuelManager.h"
#include "game/plant/MuscleArea.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

namespace {

using CrankEnergyManagerTest = PlantTest;

TEST_F(CrankEnergyManagerTest, PurchasesStopAtTheCapacityAndNeverSellBack) {
    Here().LoadMoney(25);
    // Three bottles cost 30, and an order the cash cannot cover is refused whole instead of being
    // cut to the two that 25 would buy.
    EXPECT_FALSE(Juice().BuyBottles(3));
    EXPECT_EQ(Juice().GetMaximumPurchasableBottles(), 2);
    Here().LoadMoney(100);
    // An order beyond the free room is cut to fit: 6 bottles for 60 out of 100. LoadMoney replaces
    // the balance, so the earlier 25 plays no part.
    EXPECT_TRUE(Juice().BuyBottles(50));
    EXPECT_EQ(Juice().GetFuel(), 6);
    EXPECT_EQ(Here().GetCurrentMoney(), 40);

    // A stock above the capacity is kept as it is. Buying then succeeds without adding a bottle or
    // taking money, where a negative free room might otherwise have sold some back.
    Juice().SetStartingFuel(150);
    EXPECT_TRUE(Juice().BuyBottles(1));
    Juice().BuyMaxBottles();
    EXPECT_EQ(Juice().GetFuel(), 150);
    EXPECT_EQ(Here().GetCurrentMoney(), 40);
    EXPECT_EQ(TextOf(Juice(), "Stock"), "99+");
    EXPECT_EQ(ErrorOf([] { Juice().Load(nullptr); }), "loadedProperties is not of type CrankJuiceSavedProperties");
}

TEST_F(CrankEnergyManagerTest, AsManyThirstyMusclesDrinkAsBottlesArrive) {
    BuildTurbines(3);
    for (int index : {0, 1, 2}) Hire(index).SetCurrentEndurance(0);
    Here().LoadMoney(1000);
    Juice().BuyBottles(1);
    EXPECT_EQ(Juice().GetThirstyMusclesCount(), 2);
    EXPECT_EQ(Turbine().AssignedMuscle()->CurrentEndurance(), 20);

    // Thirsty muscles drink on delivery, so they count as extra room: 6 for the stock and 2 for
    // the muscles. Those 8 cost 80, which takes the 990 left after the first bottle down to 910.
    EXPECT_EQ(Juice().GetMaximumPurchasableBottles(), 8);
    Juice().BuyMaxBottles();
    EXPECT_EQ(Juice().GetThirstyMusclesCount(), 0);
    EXPECT_EQ(Juice().GetFuel(), 6);
    EXPECT_EQ(Here().GetCurrentMoney(), 910);
}

TEST_F(CrankEnergyManagerTest, ALoadedTiredMuscleWaitsForItsMaximumBeforeItDrinks) {
    Hire().SetCurrentEndurance(0);
    Workers().Load(Workers().GetSavedProperties());
    // The muscle is looked up after the load and put on the turbine again, so the test works with
    // the loaded one and not with the one hired before.
    Ref<IWorker> muscle = Workers().GetWorkerByTurbineIndex(Town(), 0);
    Turbine().SetMuscle(muscle);
    Juice().SetStartingFuel(4);
    // Tired and with bottles at hand, the loaded muscle still must not drink: its maximum is
    // worked out in UpdateState, and only then is there a level to fill up to.
    EXPECT_EQ(Juice().GetFuel(), 4);

    muscle->UpdateState();
    EXPECT_EQ(Juice().GetFuel(), 3);
    EXPECT_EQ(muscle->CurrentEndurance(), 20);
}

TEST_F(CrankEnergyManagerTest, TheAutoBuyerBuysEachMinuteAndWaitsForCash) {
    EXPECT_FALSE(Juice().AttemptChangeAutoAmount(1));
    Claim("buyer", 2);
    while (Juice().AttemptChangeAutoAmount(1)) {
    }
    EXPECT_EQ(GlobalFuelManager::Instance()->AllocatedCrankJuiceAmount(), 2);

    RunSeconds(61);
    // Overdue but without cash, the purchase stays pending and the ratio runs past 1. Once money
    // arrives it goes through within a second and the minute starts again.
    EXPECT_GT(Juice().TimeToBuyRatio(), 1);
    Here().LoadMoney(100);
    RunSeconds(1);
    EXPECT_EQ(Juice().GetFuel(), 2);
    EXPECT_LT(Juice().TimeToBuyRatio(), 0.1f);

    while (Juice().AttemptChangeAutoAmount(-1)) {
    }
    EXPECT_EQ(Juice().AutoBuyAmount.Value(), 0);
}

TEST_F(CrankEnergyManagerTest, LocationsShareWhatTheyAssignBeyondTheirOwnGrant) {
    Claim("pool");
    Claim("buyer");
    GlobalFuelManager& pool = *GlobalFuelManager::Instance();
    EXPECT_EQ(pool.MaxCrankJuiceBuyAmount(), 4);
    // Town may assign 4: 3 from the pool and 1 from its own buyer. Its 3 use up the own grant
    // first and take 2 from the pool, which leaves 1 for the twin.
    ASSERT_TRUE(Juice().AttemptChangeAutoAmount(3));
    Locations().GetSavedProperties();

    Enter(Twin());
    EXPECT_EQ(pool.MaxCrankJuiceBuyAmount(), 1);
    EXPECT_EQ(pool.AutoJuiceData().AllocationByLocation.at(0), 3);
    EXPECT_TRUE(Juice().AttemptChangeAutoAmount(1));
    EXPECT_FALSE(Juice().AttemptChangeAutoAmount(1));
}

// A location that excludes the buyer lives on its own grant: the shared pool neither serves it nor counts what it
// assigns.
TEST_F(CrankEnergyManagerTest, AnExcludedLocationStaysOutOfThePool) {
    Twin()->UpgradeOverrideSettings->PlantUpgradesToExclude.push_back(PlantUpgrades::AutoCrankJuiceBuyer);
    GlobalFuelManager& pool = *GlobalFuelManager::Instance();
    Claim("pool");
    ASSERT_TRUE(Juice().AttemptChangeAutoAmount(1));
    Locations().GetSavedProperties();

    Enter(Twin());
    EXPECT_FALSE(Juice().IsAutoBuyerActive());
    Claim("buyer", 2);
    EXPECT_TRUE(Juice().IsAutoBuyerActive());
    // Only the two levels claimed here count; the pool's 3 are not added.
    EXPECT_EQ(pool.MaxCrankJuiceBuyAmount(), 2);
    EXPECT_EQ(pool.AutoJuiceData().AllocationByLocation.size(), 1u);
    // More than its own grant, as once a reset has taken the buyer and left the amount.
    Juice().AutoBuyAmount.Set(5);
    Locations().GetSavedProperties();

    Enter(Town());
    // If the twin counted, its 5 would exceed its own grant of 2 by 3 and leave nothing of the
    // pool for the town.
    EXPECT_EQ(pool.MaxCrankJuiceBuyAmount(), 3);
    EXPECT_FALSE(pool.AutoJuiceData().AllocationByLocation.contains(Twin()->ID));
}

TEST_F(CrankEnergyManagerTest, MusclesThatSurviveAPrestigeStayDrinkers) {
    BuildTurbines(3);
    for (int index : {0, 1, 2}) Hire(index).SetCurrentEndurance(1);
    Juice().SetStartingFuel(5);
    Town()->PrestigeSettings->ItemsToReset = {ResettableType::Turbines};
    Here().Prestige(false);
    EXPECT_EQ(Juice().GetFuel(), 0);
    EXPECT_EQ(Juice().ActiveMuscles().size(), 3u);
    EXPECT_EQ(Turbine(2).AssignedMuscle()->CurrentEndurance(), 16);

    // Now the lower floors go too, and the first is built anew.
    Town()->PrestigeSettings->ItemsToReset = {ResettableType::Turbines, ResettableType::Inventions};
    // Without the floors only the first turbine comes back, so the drinkers must shrink from three
    // to one, and that one must be the muscle on the rebuilt turbine.
    Here().Prestige(false);
    RunFrames();
    ASSERT_EQ(Juice().ActiveMuscles().size(), 1u);
    EXPECT_EQ(Juice().ActiveMuscles()[0]->ActiveMuscle(), Turbine().AssignedMuscle());

    Town()->PrestigeSettings->ItemsToReset = {ResettableType::Muscles};
    Here().Prestige(false);
    EXPECT_TRUE(Juice().ActiveMuscles().empty());
}

} // namespace

} // namespace zt
