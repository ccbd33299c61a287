/*
 * Exercises the plant's floors through claims, purchases, downgrades, prestige, restarts and
 * damaged records, and then the estimate of what an absence earns. Floors are dug as locked ones
 * and become turbines when bought, and the Floors helper reduces both kinds to one list that a
 * test can compare. Digging is not immediate, so tests run a short time between a claim and a look
 * at the floors.
 */
#include "PlantTest.h"
#include "game/core/CalcUtils.h"
#include "game/core/GameClock.h"
#include "game/core/ui/UIManager.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/ui/IdleReportPopup.h"

namespace zt {

namespace {

class PowerPlantTest : public PlantTest {
protected:
    // From the top: a turbine's rank, or -1 for a locked floor.
    static std::vector<int> Floors() {
        // Starts with a locked floor in each place and writes ranks over those that hold a
        // turbine. Turbines 0, 1 and 3 with one locked floor give {rank, rank, -1, rank}, so a gap
        // shows up as -1.
        std::vector<int> floors(Plant().ActiveTurbines.size() + Plant().LockedTurbines.size(), -1);
        for (const auto& turbine : Plant().ActiveTurbines) At(floors, turbine->Index) = turbine->Rank.Value();
        return floors;
    }

    void Load(const std::vector<int>& ranks, const std::vector<int>& lockedSlots) {
        auto record = std::make_shared<PowerPlantSavedProperties>();
        record->FuelSavedProperties = std::make_shared<CrankJuiceSavedProperties>();
        for (int rank : ranks) {
            record->PowerSourceSavedProperties.push_back(std::make_shared<PowerSourceSavedProperties>());
            record->PowerSourceSavedProperties.back()->Rank = rank;
            // The same number serves as rank and fortified tier, so one bad value in the list puts
            // both to the test.
            record->PowerSourceSavedProperties.back()->FortifiedTier = rank;
        }
        for (int index : lockedSlots) record->LockedTurbinesSavedProperties.push_back({index});
        Plant().Load(record);
        RunFrames();
    }

    static ProgressionData Estimate(double seconds, FastForwardType type = FastForwardType::IdleProgression) {
        return Plant().GetPotentialIdleProgression(TimeSpan::FromSeconds(seconds), type);
    }
};

TEST_F(PowerPlantTest, EveryFloorOfAnExtensionIsDugUpToTheLastSlot) {
    Claim("floors", 2);
    // The viewport follows the claim at once, while the floors themselves appear during the next
    // tenth of a second.
    EXPECT_EQ(Plant().GetViewportDimensions().BottomHeight, -3);
    RunSeconds(0.1);
    EXPECT_EQ(Floors(), (std::vector{0, -1, -1}));

    Turbine().Rank.Set(4);
    // Ten more levels ask for far more floors than there are slots, so the plant stops at five.
    // The rank of 4 shows that extending leaves a working turbine alone.
    Claim("floors", 9);
    Claim("floors");
    RunSeconds(0.1);
    EXPECT_EQ(Floors(), (std::vector{4, -1, -1, -1, -1}));
    EXPECT_FLOAT_EQ(Plant().GetObject().Find("Wall")->Position().y, -5.4f);
}

TEST_F(PowerPlantTest, LosingFloorsRebuildsThePlant) {
    BuildTurbines(4);
    Turbine(1).Rank.Set(7);
    Registry().Downgrade(Upgrade("floors"), Town(), 0);
    RunFrames();
    // Rank 7 is gone and the second floor is an unlocked turbine of rank 0: losing floors builds
    // the plant anew instead of trimming it.
    EXPECT_EQ(Floors(), (std::vector{0, 0}));

    Hire(1);
    Here().Prestige(false);
    RunFrames();
    EXPECT_EQ(Floors(), std::vector{0});
    // Counting components in the hierarchy catches turbine objects left behind, which the plant's
    // own lists would not reveal. The muscle hired on the lost turbine must leave the juice
    // manager too.
    EXPECT_EQ(Plant().GetObject().GetComponentsInChildren<CrankTurbine>().size(), 1u);
    EXPECT_TRUE(Juice().ActiveMuscles().empty());
}

TEST_F(PowerPlantTest, FloorsBoughtOutOfOrderKeepTheirPlacesAndMuscles) {
    Claim("floors", 3);
    RunSeconds(0.1);
    // Without the money the call changes nothing, so all three floors stay locked.
    Plant().LockedTurbines[2]->Unlock();
    EXPECT_EQ(Plant().LockedTurbines.size(), 3u);

    Here().LoadMoney(20);
    // Entry 2 stands for slot 3, because slot 0 holds the first turbine. Buying the later entry
    // first keeps entry 0 pointing at slot 1.
    Plant().LockedTurbines[2]->Unlock();
    Plant().LockedTurbines[0]->Unlock();
    Turbine(3).Rank.Set(9);
    Turbine(1).Rank.Set(2);
    std::string id = Hire(3).ID();
    Restart();
    EXPECT_EQ(Floors(), (std::vector{0, 2, -1, 9}));
    EXPECT_EQ(Turbine(3).AssignedMuscle()->ID(), id);
}

TEST_F(PowerPlantTest, DamagedRecordsLoadAsFarAsTheyMakeSense) {
    int last = Turbine().LevelsToMax();
    struct Case {
        std::vector<int> ranks, locked, floors;
    };
    // An empty record still yields the first turbine. A locked slot that is repeated, already
    // taken or out of range still counts as one locked floor, while turbines and floors beyond the
    // fifth slot are dropped. Ranks are clamped, so -3 becomes 0 and 99999 the last rank.
    for (const Case& given : std::vector<Case>{{{}, {}, {0}},
                                               {{1, 2}, {2, 2}, {1, 2, -1, -1}},
                                               {{1, 2}, {0}, {1, 2, -1}},
                                               {{1, 2}, {9}, {1, 2, -1}},
                                               {{1, 2, 3, 4, 5, 6}, {6}, {1, 2, 3, 4, 5}},
                                               {{-3, 99999}, {}, {0, last}}}) {
        Load(given.ranks, given.locked);
        EXPECT_EQ(Floors(), given.floors);
        EXPECT_EQ(Plant().MaxTurbines.Value(), static_cast<int>(given.floors.size()));
    }
    // These turbines come from the last case: tier -3 became -1, which stands for unfortified, and
    // 99999 the highest tier index.
    EXPECT_EQ(Turbine(0).GetFortifiedTier(Town()), -1);
    EXPECT_EQ(Turbine(1).GetFortifiedTier(Town()), Turbine().TierCount() - 1);
    EXPECT_TRUE(WasLogged("saved floors"));
}

TEST_F(PowerPlantTest, ALockedFloorCanBeBoughtWithExactlyItsPrice) {
    Claim("floors");
    RunSeconds(0.1);
    LockedTurbine& floor = *Plant().LockedTurbines.front();
    Button& buy = *floor.GetObject().Find("UnlockButton")->GetComponent<Button>();
    EXPECT_EQ(TextOf(floor, "UnlockButton/Label"), CalcUtils::FormatNumber(10, 2));
    // A cent too little keeps the button off and the exact price turns it on, so the comparison
    // includes equality and the purchase leaves zero.
    Here().LoadMoney(9.99);
    EXPECT_FALSE(buy.IsInteractable());
    Here().LoadMoney(10);
    EXPECT_TRUE(buy.IsInteractable());
    floor.Unlock();
    RunFrames();
    EXPECT_EQ(Floors(), (std::vector{0, 0}));
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
}

TEST_F(PowerPlantTest, AnAbsenceEarnsWhileTheJuiceLastsAndThenAtTheBuyersShare) {
    EXPECT_EQ(Estimate(3600).Cash, 0);
    Hire();
    Juice().SetStartingFuel(2);
    // A cash jump pays the full rate for the whole hour and spends no juice, which makes it the
    // yardstick: dividing by 3600 gives the cash of one working second, and later estimates are
    // read as seconds of pay.
    ProgressionData jump = Estimate(3600, FastForwardType::CashOnly);
    double perSecond = jump.Cash.ToDouble() / 3600;
    ASSERT_GT(perSecond, 0);
    EXPECT_EQ(jump.FuelToSpend, 0);
    EXPECT_EQ(Estimate(3600, FastForwardType::ResearchOnly).Cash, 0);

    // Its own 20 seconds, and two bottles.
    EXPECT_NEAR(Estimate(3600).Cash.ToDouble() / perSecond, 60, 0.1);
    EXPECT_EQ(Estimate(3600).FuelToSpend, 2);

    Claim("buyer", 3);
    Juice().AutoBuyAmount.Set(1);
    double fuelled = Juice().ZeroTime.Value();
    // Full pay lasts until the juice runs out, and a third of it follows. If ZeroTime were 60, the
    // hour would be worth 60 + 3540 / 3 = 1240 seconds. With the amount at 3 the purchases cover
    // the whole hour and no stored bottle is spent.
    EXPECT_NEAR(Estimate(3600).Cash.ToDouble() / perSecond, fuelled + (3600 - fuelled) / 3, 0.1);
    Juice().AutoBuyAmount.Set(3);
    EXPECT_NEAR(Estimate(3600).Cash.ToDouble() / perSecond, 3600, 0.1);
    EXPECT_EQ(Estimate(3600).FuelToSpend, 0);
}

} // namespace

} // namespace zt
