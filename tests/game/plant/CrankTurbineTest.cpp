/*
 * Covers the life of one crank turbine: how a tap or a muscle drives it, what its levels cost, and
 * what remains of them after a prestige. Rank is the central value, for tier, output and price all
 * follow from it. Most tests set Rank directly or buy it through the shared BuyModeToggle, whose
 * mode stays as the last click left it, so the order of clicks within a test matters.
 */
#include "PlantTest.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/ui/BuyModeToggle.h"
#include "game/progression/FortificationManager.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

namespace {

using CrankTurbineTest = PlantTest;

TEST_F(CrankTurbineTest, ATapDrivesForASecondAndThenTheCrankComesToRest) {
    Turbine().OnSpinClick();
    RunSeconds(0.95);
    float peak = Turbine().GetPower();
    EXPECT_GT(peak, 90);
    EXPECT_LT(peak, 100);
    EXPECT_NEAR(Plant().TotalPower(), peak, 1);

    RunSeconds(0.5);
    EXPECT_LT(Turbine().GetPower(), peak);
    RunSeconds(6);
    EXPECT_EQ(Turbine().GetPower(), 0);
    EXPECT_EQ(TextOf(Turbine(), "Power"), "0w");
}

TEST_F(CrankTurbineTest, AMuscleBoostsTheCrankAndRestsWhileThePlayerDrives) {
    IWorker& muscle = Hire();
    // The resting output of 100 times the muscle's base boost of 1.5.
    EXPECT_EQ(Turbine().GetIdlePower(), 150);
    EXPECT_EQ(Turbine().GetMaximumOutput(false), 100);
    Turbine().OnSpinClick();
    RunSeconds(0.95);
    EXPECT_EQ(muscle.CurrentEndurance(), 20);

    // Six seconds have passed in all. The player drove the first, which costs the muscle nothing,
    // and the other five take 5 of its 20.
    RunSeconds(5.05);
    EXPECT_NEAR(muscle.CurrentEndurance(), 15, 0.1);
    EXPECT_NEAR(Turbine().GetPower(), 150, 0.1);
    // There is no juice in stock, so the exhausted muscle cannot recover and the crank runs down.
    muscle.SetCurrentEndurance(0);
    RunSeconds(7);
    EXPECT_EQ(Turbine().GetPower(), 0);
}

TEST_F(CrankTurbineTest, EachBuyModeHasItsPrice) {
    BuyModeToggle& toggle = *BuyModeToggle::Instance();
    EXPECT_NEAR(Turbine().BuyCost().ToDouble(), 11, 1e-4);
    toggle.OnClick();
    // Ten levels at once, each 1.1 times the one before: 11 * (1.1^10 - 1) / 0.1 = 175.3.
    EXPECT_NEAR(Turbine().BuyCost().ToDouble(), 175.3, 0.1);

    toggle.OnClick();
    Here().LoadMoney(10);
    // The third mode buys as many as the cash allows. When that is none, it still shows the price
    // of one level, not 0.
    EXPECT_NEAR(Turbine().BuyCost().ToDouble(), 11, 1e-4);
    EXPECT_FALSE(Turbine().IsUpgradePossible());
    Turbine().OnBuyClick();
    EXPECT_EQ(Turbine().Rank.Value(), 0);

    Here().LoadMoney(37);
    // 11 + 12.1 + 13.31 = 36.41 fits into 37; a fourth level at 14.64 does not.
    Turbine().OnBuyClick();
    EXPECT_EQ(Turbine().Rank.Value(), 3);
    EXPECT_NEAR(Here().GetCurrentMoney().ToDouble(), 37 - 11 - 12.1 - 13.31, 1e-3);
    toggle.OnClick();
    EXPECT_EQ(toggle.GetBuyMode(), BuyMode::Single);
}

TEST_F(CrankTurbineTest, TheLastLevelEndsTheBuying) {
    int last = Turbine().LevelsToMax();
    Turbine().Rank.Set(last - 4);
    BuyModeToggle::Instance()->SetBuyMode(BuyMode::Ten);
    Here().LoadMoney(1e30);
    // Only four levels remain, so the order for ten is cut to four, and the second click must
    // change nothing.
    Turbine().OnBuyClick();
    Turbine().OnBuyClick();
    EXPECT_EQ(Turbine().Rank.Value(), last);
    EXPECT_TRUE(Turbine().BuyCost().IsNaN());
    EXPECT_EQ(TextOf(Turbine(), "Cost"), "MAX");
    EXPECT_EQ(TextOf(Turbine(), "TierBar/Label"), "MAX");
}

TEST_F(CrankTurbineTest, TiersRiseOneByOneAndFallAtOnce) {
    std::vector<FortifiableChangedType> notices;
    FortificationManager::Instance()->FortifiableChanged.Subscribe(
        this, [&](const FortifiableChangedEventArgs& args) { notices.push_back(args.EventType); });
    // The rank jumps over tier 1 in one step, yet each tier reached is announced by itself. The
    // fall back to 0 is announced once, however many tiers it spans.
    int rank = Turbine().GetTierMinimumRank(2);
    Turbine().Rank.Set(rank);
    EXPECT_EQ(Turbine().Tier, 2);
    EXPECT_GT(Turbine().GetMaximumOutput(), 100 * (rank + 1));
    Turbine().Rank.Set(0);
    EXPECT_EQ(Turbine().Tier, 0);
    using enum FortifiableChangedType;
    EXPECT_EQ(notices, (std::vector{Upgraded, Upgraded, Downgraded}));
    // The handler refers to the local list, so it must not stay subscribed once the test ends.
    FortificationManager::Instance()->FortifiableChanged.Unsubscribe(this);
}

TEST_F(CrankTurbineTest, FortificationsKeepATierAndStopAtTheLast) {
    Game().IncreaseClaimedPrestigePoints(1000);
    Turbine().Rank.Set(Turbine().GetTierMinimumRank(3));
    ASSERT_TRUE(Turbine().AttemptFortify(Town()));
    // Fortified tiers count from 0. Keeping tier 0 means that a prestige returns the turbine to
    // the lowest rank of tier 1, not to rank 0.
    EXPECT_EQ(Turbine().GetFortifiedTier(Town()), 0);
    Here().Prestige(false);
    EXPECT_EQ(Turbine().Rank.Value(), Turbine().GetTierMinimumRank(1));

    while (Turbine().AttemptFortify(Town())) {
    }
    // Each tier costs 11 points. The exact sum also shows that the loop ended at the last tier and
    // not for want of points.
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 1000 - 11 * Turbine().TierCount());
    EXPECT_TRUE(Turbine().GetFortificationCost(Town()).Cost.IsNaN());
    EXPECT_EQ(Turbine().GetFortificationCost(Town()).CostType, RequirementType::NA);
    Here().Prestige(false);
    EXPECT_TRUE(Turbine().IsMaxLevel());

    Town()->PrestigeSettings->ItemsToReset.push_back(ResettableType::Fortifiable);
    Here().Prestige(false);
    EXPECT_EQ(Turbine().Rank.Value(), 0);
}

} // namespace

} // namespace zt
