/*
 * Follows muscles from hiring through training to tiring and reloading, partly by direct calls to
 * the manager and partly through the management menu. The menu works on whichever turbine it was
 * opened for: an empty seat offers hiring for money, an occupied one training for prestige points.
 * Labels and balances are read afterwards to confirm what the calls did.
 */
#include "PlantTest.h"
#include "game/core/ui/UIManager.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/plant/config/MusclePrototype.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/plant/ui/CrankManagementMenu.h"

namespace zt {

namespace {

class WorkersManagerTest : public PlantTest {
protected:
    static CrankManagementMenu& OpenMenu(int index = 0) {
        Ref<UIMenu> menu = UIManager::Instance()->GetMenuByType(MenuType::MuscleManagementMenu);
        // The turbine travels as the menu's argument, so this must come before any hiring or
        // training through the menu.
        menu->OpenMenu(Ref(&Turbine(index)));
        return *menu.As<CrankManagementMenu>();
    }
};

TEST_F(WorkersManagerTest, EnduranceFallsWithDepthAndGrowsByTier) {
    IWorker& muscle = Hire();
    EXPECT_TRUE(muscle.Name().ends_with(" Lever"));
    // The last two arguments are the turbine's index and the muscle's level. Two floors down, 20
    // seconds shrink to 16. Level 4 adds 2 for each level after the first, making 26, and level 5
    // also doubles the gain, making 36.
    EXPECT_FLOAT_EQ(Workers().GetMaxMuscleEndurance(Town(), &muscle, 2, 1), 16);
    EXPECT_FLOAT_EQ(Workers().GetMaxMuscleEndurance(Town(), &muscle, 0, 4), 20 + 2 * 3);
    EXPECT_FLOAT_EQ(Workers().GetMaxMuscleEndurance(Town(), &muscle, 0, 5), 20 + 2 * 4 * 2);
    EXPECT_FLOAT_EQ(Workers().GetSpinBoost(Town(), &muscle, 3), 2);
}

TEST_F(WorkersManagerTest, TrainingNeedsItsUpgradesAndEndsAtTheLastLevel) {
    IWorker& muscle = Hire();
    EXPECT_FALSE(muscle.IsNextUpgradeUnlocked());
    Claim("training");
    // The upgrade is now unlocked, yet the attempt fails for want of prestige points.
    EXPECT_FALSE(Workers().AttemptUpgradeWorker(Town(), &muscle));

    Game().IncreaseClaimedPrestigePoints(10000);
    CrankManagementMenu& menu = OpenMenu();
    for (int i = 0; i < 2; ++i) menu.UpgradeMuscle();
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 10000 - 3 - 5);
    EXPECT_EQ(TextOf(menu, "TierLevels"), "3/5");
    EXPECT_EQ(TextOf(menu, "SpinStat/Value"), "2x");

    // More clicks than there are levels: training halts at 10 until mastery is claimed, then at
    // 12, and the surplus clicks do nothing. At the last level the training panel disappears.
    for (int i = 0; i < 20; ++i) menu.UpgradeMuscle();
    EXPECT_EQ(TextOf(menu, "TierLevels"), "10/10");
    EXPECT_EQ(muscle.GetTier(), 1);
    Claim("mastery");
    for (int i = 0; i < 20; ++i) menu.UpgradeMuscle();
    EXPECT_EQ(muscle.Level(), 12);
    EXPECT_FALSE(menu.GetObject().Find("Training")->IsActiveSelf());
}

TEST_F(WorkersManagerTest, TheMenuHiresOnceAndTellsTheHudWhatItCosts) {
    std::vector<ContextualMenuType> heard;
    UIManager::Instance()->RelatedMenuVisibilityChanged.Subscribe(this, [&](const auto& change) {
        if (change.IsOpen) heard.push_back(change.Context);
    });
    // Enough for two hires at 100, so the remaining 150 shows that the occupied seat, and not an
    // empty purse, stopped the second.
    Here().LoadMoney(250);
    CrankManagementMenu& menu = OpenMenu();
    menu.HireMuscle();
    menu.HireMuscle();
    EXPECT_EQ(Here().GetCurrentMoney(), 150);
    EXPECT_EQ(Workers().GetWorkersByLocation(0).size(), 1u);

    RunSeconds(0.5);
    OpenMenu();
    EXPECT_EQ(heard, (std::vector{ContextualMenuType::Money, ContextualMenuType::Prestige}));
    // The handler writes to a local vector, so it has to be removed before the test returns.
    UIManager::Instance()->RelatedMenuVisibilityChanged.Unsubscribe(this);
}

TEST_F(WorkersManagerTest, AnAbsenceTiresThoseWhomTheJuiceMissed) {
    BuildTurbines(3);
    for (int index : {0, 1, 2}) Hire(index);
    for (auto [fuel, bought, tired] : {std::array{0, 0, 3}, {0, 1, 2}, {0, 7, 0}, {2, 0, 1}, {1, 1, 0}}) {
        // Each row starts from the same endurance, since the row before has already changed it.
        for (IWorker* muscle : Workers().GetWorkersByLocation(0)) muscle->SetCurrentEndurance(5);
        Workers().SpendEndurance(fuel, bought);
        // Thirst is expected from the top down. With nothing stored and one bottle bought,
        // turbines 0 and 1 go thirsty and the deepest one is served.
        for (int index : {0, 1, 2}) EXPECT_EQ(Turbine(index).AssignedMuscle()->IsThirsty(), index < tired);
    }
}

TEST_F(WorkersManagerTest, DamagedMusclesAreMendedOrSkipped) {
    auto record = std::make_shared<WorkersManagerSavedProperties>();
    auto add = [&](int location, const char* uid, int turbine, int level) {
        auto muscle = std::make_shared<MuscleSavedProperties>();
        muscle->UID = uid;
        muscle->PrototypeUID = "retired";
        muscle->AssignedTurbineIndex = turbine;
        muscle->Level = level;
        record->WorkersByLocations[location].push_back(muscle);
    };
    add(0, "low", 0, -4);
    add(0, "low", 1, 1);
    add(0, "high", 2, 900);
    add(0, "lost", 40, 1);
    add(555, "abroad", 0, 1);
    Workers().Load(record);

    std::vector<Ref<IWorker>> muscles = Workers().GetWorkersByLocation(0);
    // Two of the four records for this location survive: the repeated UID and the muscle on
    // turbine 40 are skipped. Levels -4 and 900 are clamped to 1 and 12, and the unknown prototype
    // is replaced by the first configured one.
    ASSERT_EQ(muscles.size(), 2u);
    EXPECT_EQ(muscles[0]->Level(), 1);
    EXPECT_EQ(muscles[1]->Level(), 12);
    EXPECT_EQ(muscles[0]->Prototype(), Town()->WorkerSettings->MusclesProtypes[0]);
    EXPECT_TRUE(WasLogged("Attempt to add a duplicate worker low"));
}

} // namespace

} // namespace zt
