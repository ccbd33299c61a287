/*
 * Drives a booted laboratory through its staff, vials and collector, and checks the figures it
 * shows after play, a restart or a prestige. Staff and plant power set the usage, the usage sets
 * how fast vials fill, and the collector or a claim turns vials into research points. FixUsage
 * cuts the first link, so rates can be tested without a running plant, and After asks what an
 * absence would bring without applying it.
 */
#include "game/core/GameFeatures.h"
#include "game/core/RewardDescriptionSettings.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/lab/LabSavedProperties.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/ProgressionData.h"
#include "game/progression/OpeningHint.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/config/TreeClaimeablePrototype.h"
#include "support/LabTest.h"

namespace zt {

namespace {

class LaboratoryTest : public LabTest {
protected:
    // Holds the usage there, whatever the plant gives.
    static void FixUsage(float watts) {
        // While enabled, the component works LabPower out from staff and plant, so it is switched
        // off to let the fixed value stand.
        Figures().SetEnabled(false);
        Figures().LabPower.Reset({watts, watts});
    }
    static void ClaimCollector() { Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("collector")); }
    // Two game seconds make a real one.
    static LabProgressionData After(double realSeconds, FastForwardType type = FastForwardType::IdleProgression) {
        return Here().Lab->GetPotentialIdleProgression(TimeSpan::FromSeconds(2 * realSeconds), type);
    }
};

// The staff sets the ceiling and the plant may lower it. With 9000 watts on offer, dudez draws
// 1000 and pellin brings the sum to 2500, while a plant of 300 leaves only 300.
TEST_F(LaboratoryTest, UsageIsTheLeastOfStaffLimitAndPlant) {
    auto usageAt = [](double plantPower) {
        Here().CurrentPower = {{PowerConsumerType::Surplus, plantPower}};
        return Figures().GetLabPower().PowerUsage;
    };
    EXPECT_EQ(usageAt(9000), 0);
    Hire("dudez");
    EXPECT_EQ(usageAt(9000), 1000);
    EXPECT_EQ(usageAt(300), 300);
    Hire("pellin");
    EXPECT_EQ(usageAt(9000), 2500);
}

TEST_F(LaboratoryTest, AStarvedLaboratoryWarnsOnlyWhileThePlantRuns) {
    for (const Ref<OpeningHint>& hint : Scenes::FindComponents<OpeningHint>()) hint->GetObject().Destroy();
    auto warned = [] {
        return AnyOf(VisibleLabels(),
                     [](const VisibleLabel& label) { return Contains(label.text, "I'm taking up all the power."); });
    };
    Hire("dudez");
    RunSeconds(16);
    EXPECT_FALSE(warned()) << "a stopped plant is not reported";

    CrankTurbine& turbine = *Here().PowerPlant->ActiveTurbines.front().As<CrankTurbine>();
    // Thirteen clicks, one a second, keep the crank driven from second 16 to 29. The check at 15
    // found the plant stopped and the next is due at 30, so the warning may appear only after the
    // last 1.5 seconds.
    for (int second = 16; second < 29; ++second) {
        turbine.OnSpinClick();
        RunSeconds(1);
    }
    EXPECT_EQ(Figures().LabPower.Value().PowerUsage, Here().CurrentPower.Total());
    EXPECT_FALSE(warned()) << "the checks are 15 seconds apart";
    turbine.OnSpinClick();
    RunSeconds(1.5);
    EXPECT_TRUE(warned());
}

TEST_F(LaboratoryTest, CapacityFollowsUpgradesBonusesAndItems) {
    Upgrade("vial-rack")->Prototype()->GetInventionSettingsByLocation(Town())->LocationSettingsAsset->BenefitPerLevel =
        4;
    EXPECT_EQ(Vials().MaxVials(), 10);
    Claim("vial-rack");
    EXPECT_EQ(Vials().MaxVials(), 14);
    Scientist& scientist = Hire("lysandel");
    EXPECT_EQ(Vials().MaxVials(), 28);
    Wear("test-tray", scientist);
    EXPECT_EQ(Vials().MaxVials(), 33);
    // Upgrades add to the base, the scientist multiplies the sum, and the worn item is added last:
    // (10 + 4) * 2 + 5 = 33 now, and (10 + 8) * 2 + 5 = 41 a level later.
    EXPECT_EQ(Figures().GetRewardDescription(Upgrade("vial-rack")), "33->41");
    EXPECT_TRUE(
        Figures().GetRewardDescription(Upgrade("vial-rack"), RewardDescriptionSettings()).ends_with(" Lvl 1->2"));
    Roster().PauseScientist(&scientist, 0);
    // Pausing the wearer takes away both the doubling and the tray's 5, which leaves 10 + 4.
    EXPECT_EQ(Vials().MaxVials(), 14);
}

TEST_F(LaboratoryTest, VialsFillOneAFrameUpToTheCapacity) {
    FixUsage(2000);
    // A vial takes 1000 watt-seconds, so 2000 watts for 1.8 seconds make 3.6, of which three are
    // whole.
    RunSeconds(1.8);
    EXPECT_EQ(Vials().GetCurrentVials(), 3);
    FixUsage(1e9f);
    Vials().OnClaim();
    EXPECT_EQ(Here().ResearchPoints(), 3);
    RunFrames(5);
    EXPECT_EQ(Vials().GetCurrentVials(), 4);
    RunFrames(30);
    EXPECT_EQ(Vials().GetCurrentVials(), 10);
}

TEST_F(LaboratoryTest, TheAutomaticCollectorTakesOneVialACycle) {
    Vials().ApplyProgression(3);
    RunSeconds(3);
    EXPECT_EQ(Here().ResearchPoints(), 0);
    ClaimCollector();
    // The collector's cycle is two seconds, so 4.5 seconds take two of the three vials. The next
    // four seconds have time for two more but find only one left.
    RunSeconds(4.5);
    EXPECT_EQ(Here().ResearchPoints(), 2);
    EXPECT_EQ(Here().Lab->GetObject().Find("VialCount")->GetComponent<Label>()->Text(), "1 / 10");
    RunSeconds(4);
    EXPECT_EQ(Here().ResearchPoints(), 3);
    Hire("corbisk");
    EXPECT_FLOAT_EQ(Figures().GetAutoVialCollectionRate(), 1);
}

TEST_F(LaboratoryTest, GreaseAloneStillRunsTheCollectorAfterARestart) {
    // Only the grease is claimed, never the collector itself, so the rate after the restart has to
    // come from the grease alone.
    Claim("collector-grease", 4);
    Restart();
    Vials().ApplyProgression(1);
    EXPECT_TRUE(RunUntil([] { return Here().ResearchPoints() == 1; }));
}

TEST_F(LaboratoryTest, AnAbsenceIsSplitBetweenTheCollectorAndTheRack) {
    FixUsage(1000);
    EXPECT_EQ(After(100).ResearchPointsToGenerate, 10);
    EXPECT_EQ(After(100).ResearchPointsToCollect, 0);
    // Read before the collector is claimed. Once the laboratory is unlocked, ResearchOnly collects
    // at this rate even so, while IdleProgression above collects nothing.
    const float firstLevels = Figures().GetAutoVialCollectionRate(0);
    // Research bought before the laboratory opens could be spent on nothing.
    EXPECT_EQ(After(100, FastForwardType::ResearchOnly).ResearchPointsToCollect, 0);
    Game().GameFeatures->UnlockLab();
    EXPECT_EQ(After(100, FastForwardType::ResearchOnly).ResearchPointsToCollect, std::floor(100. * firstLevels));

    ClaimCollector();
    const struct {
        float watts;
        // At 1000 watts, 15 seconds make 15 vials; the collector takes half a vial a second, 7.5
        // rounded down to 7, and 8 stay in the rack. After 100 seconds 50 are collected and the
        // other 50 are cut to the capacity of 10. At 250 watts production is the limit: 25.25
        // vials give 25 collected and none left.
        double seconds, generated, collected;
    } cases[] = {{1000, 15, 8, 7}, {1000, 100, 10, 50}, {250, 101, 0, 25}, {0, 100, 0, 0}};
    for (const auto& expected : cases) {
        FixUsage(expected.watts);
        EXPECT_EQ(After(expected.seconds).ResearchPointsToGenerate, expected.generated) << expected.watts;
        EXPECT_EQ(After(expected.seconds).ResearchPointsToCollect, expected.collected) << expected.watts;
    }
}

TEST_F(LaboratoryTest, VialsAboveTheStartingCapacitySurviveAnAbsence) {
    Hire("lysandel");
    // 18 fits only because lysandel doubles the capacity to 20. If the stock were cut to size
    // before her bonus is back after the restart, it would drop to 10.
    Vials().ApplyProgression(18);
    Restart(3600);
    EXPECT_EQ(Vials().GetCurrentVials(), 18);
    Here().Prestige(false);
    EXPECT_EQ(Vials().GetCurrentVials(), 0);
    EXPECT_EQ(Vials().MaxVials(), 10);
}

} // namespace

} // namespace zt
