/*
 * Checks scientists through the roster that hires, upgrades, pauses, saves and resets them. Levels
 * and tiers decide a scientist's power, price and bonus, but only active staff count towards the
 * laboratory. The tests therefore look at the roster's active list and summed bonuses as well as
 * at the scientist, since a stale or doubled entry would show up there first.
 */
#include "game/progression/config/PrestigeResetSettings.h"
#include "support/LabTest.h"

namespace zt {

namespace {

using ScientistTest = LabTest;

TEST_F(ScientistTest, PowerCostAndBonusGrowWithLevelAndTier) {
    Scientist& scientist = Hire("lysandel");
    EXPECT_EQ(scientist.MaxPower(), 2000) << "hiring must not keep the power of level 0";

    const struct {
        int level, tier;
        float power, cost, bonus;
    } cases[] = {{1, 0, 2000, 6, 2}, {10, 0, 11000, 3072, 6.5f}, {11, 1, 22000, 6144, 12}};
    for (const auto& expected : cases) {
        while (scientist.Level() < expected.level) scientist.Upgrade();
        EXPECT_EQ(scientist.GetTier(), expected.tier);
        EXPECT_EQ(scientist.MaxPower(), expected.power);
        EXPECT_EQ(scientist.GetUpgradeCost().Amount, expected.cost);
        EXPECT_EQ(Roster().GetScientistsReward(ScientistBonus::IncreasedVialCapacity, &Here()), expected.bonus);
    }
    EXPECT_EQ(scientist.GetRewardDescription(), "<sprite=\"research\" index=0> Increase vial capacity by 12x\n");

    // No prestige points have been claimed yet, so this refusal is about money. The last one comes
    // with more than 990000 points in hand and is about the level.
    EXPECT_FALSE(Roster().UpgradeScientist(&scientist));
    Game().IncreaseClaimedPrestigePoints(1e6);
    EXPECT_TRUE(Roster().UpgradeScientist(&scientist));
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 1e6 - 6144);
    EXPECT_FALSE(Roster().UpgradeScientist(&scientist)) << "level 12 is the last";
}

TEST_F(ScientistTest, HiringAHiredScientistChangesNothingAndSaysWhereFrom) {
    Scientist& scientist = Hire("dudez");
    scientist.Upgrade();
    Roster().HireScientist(&scientist, &Here());
    EXPECT_EQ(scientist.Level(), 2);
    EXPECT_EQ(Roster().GetActiveScientists(0).size(), 1u);
    EXPECT_TRUE(WasLogged("An attempt to already hire a scientist. \n")) << "followed by the calls that led there";
}

TEST_F(ScientistTest, LoadingAgainDoesNotMultiplyTheStaff) {
    Hire("lysandel");
    auto saved = Roster().GetSavedProperties();
    // A saved entry marked as hired and active that must add nobody to the staff when loaded.
    saved->Scientists["retired"] =
        std::make_shared<ScientistSavedProperties>(ScientistSavedProperties{"retired", true, true, 1, 0});
    Roster().Load(saved);
    Roster().Load(saved);
    EXPECT_EQ(Roster().GetActiveScientists(0).size(), 1u);
    // One pause has to bring the bonus to 0. Had the second load registered lysandel's bonus
    // again, a copy would remain.
    Roster().PauseScientist(&Staff("lysandel"), 0);
    EXPECT_EQ(Roster().GetScientistsReward(ScientistBonus::IncreasedVialCapacity, &Here()), 0);
}

TEST_F(ScientistTest, APrestigePausesEverybodyAndResetsOnlyWhenAsked) {
    Hire("dudez").Upgrade();
    Hire("lysandel");
    PrestigeResetSettings settings;
    // A prestige in another location must leave the staff of location 0 at work.
    Roster().PrestigeReset(TWIN_ID, &settings);
    EXPECT_TRUE(Staff("dudez").IsActive());

    Roster().PrestigeReset(0, &settings);
    EXPECT_TRUE(Roster().GetActiveScientists(0).empty());
    EXPECT_EQ(Staff("dudez").Level(), 2);

    // With Scientist on the list, levels and hires go as well. Dudez falls back to level 1 but
    // stays hired, whereas lysandel has to be hired again and still belongs to location 0.
    settings.ItemsToReset = {ResettableType::Scientist};
    Roster().PrestigeReset(0, &settings);
    EXPECT_EQ(Staff("dudez").Level(), 1);
    EXPECT_TRUE(Staff("dudez").IsHired());
    EXPECT_FALSE(Staff("lysandel").IsHired());
    EXPECT_TRUE(Staff("lysandel").IsInLocation(0));
}

TEST_F(ScientistTest, TheRivalsFightOnlyWhileBothWorkInOnePlace) {
    const GameObject& lab = Here().Lab->GetObject();
    // Plenty of surplus, so the usage of 0 below can come only from the fight and not from a weak
    // plant.
    Here().CurrentPower = {{PowerConsumerType::Surplus, 9000}};
    Hire("varnock");
    EXPECT_FALSE(Roster().IsVarnockMorvikFightActive(0));
    EXPECT_TRUE(lab.Find("Varnock")->IsActiveSelf());

    Hire("morvik");
    EXPECT_EQ(Figures().GetLabPower().PowerUsage, 0);
    EXPECT_TRUE(lab.Find("Fight")->IsActiveSelf());
    EXPECT_FALSE(lab.Find("Varnock")->IsActiveSelf());
    EXPECT_FALSE(lab.Find("Morvik")->IsActiveSelf());

    Roster().PauseScientist(&Staff("morvik"), 0);
    EXPECT_FALSE(lab.Find("Fight")->IsActiveSelf());
    EXPECT_TRUE(lab.Find("Varnock")->IsActiveSelf());
}

} // namespace

} // namespace zt
