/*
 * Checks when zones can be unlocked and upgraded, what that costs, and how the town map orders
 * them. The tests set money, power and claimed upgrades one at a time, so that a refusal can be
 * put down to the one condition still missing. The last test covers the tower, where zones are
 * stacked and a restart must bring back the same storeys.
 */
#include "CityTest.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameFeatures.h"

namespace zt {

using BuildingZoneTest = CityTest;
using Reason = ZoneUpgradePossibleResult::ZoneUpgradeLimitReason;

TEST_F(BuildingZoneTest, APaidZoneOpensOnceTheTownIsFullAndIsPaidForOnce) {
    Here().LoadMoney(2500);
    // The money would do, but the first zone still has free plots.
    EXPECT_FALSE(Zone(1).IsUnlockPossible());
    Build("hut", 14);
    Here().LoadMoney(999);
    EXPECT_FALSE(Zone(1).IsUnlockPossible());
    EXPECT_FALSE(Zone(1).AttemptUnlock());

    int unlocks = 0;
    BuildingZone::ZoneUnlocked.Subscribe(this, [&] { ++unlocks; });
    Here().LoadMoney(2500);
    EXPECT_TRUE(Zone(1).IsUnlockPossible());
    EXPECT_TRUE(Zone(1).AttemptUnlock());
    EXPECT_FALSE(Zone(1).AttemptUnlock());
    // The refused second attempt must not charge again: 2500 - 1000 = 1500.
    EXPECT_EQ(Cash(), 1500);
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(Zone(1).GetObject().Find("Locked")->IsActiveSelf());
    // Two zones of 14 plots, and one place for the town hall.
    EXPECT_EQ(City().TownMap->GetUnlockedContainersCount(), 29);
}

TEST_F(BuildingZoneTest, ZonesUnlockOutOfOrderButFillInOrder) {
    Build("hut", 14);
    Here().LoadMoney(0);
    EXPECT_TRUE(Zone(2).AttemptUnlock());
    TownMap& town = *City().TownMap;
    // Opening id 2 leaves a gap at id 1. The slot check and the last unlocked zone go by the
    // unbroken run from id 0, which is full, while GetZoneToFill already looks past the gap.
    EXPECT_FALSE(City().IsBuildingSlotAvailable());
    EXPECT_EQ(town.GetNextLockedZone(), &Zone(1));
    EXPECT_EQ(town.GetLastUnlockedZone(), &Zone(0));
    EXPECT_EQ(town.GetZoneToFill(), &Zone(2));
    EXPECT_EQ(town.GetNextUpgradZonePrice().Zone, &Zone(0));
}

TEST_F(BuildingZoneTest, AClickUpgradesOnlyWhenEveryConditionHolds) {
    // Clicks for real and then looks at the level, so the final EXPECT_FALSE(refuses()) is the
    // click that performs the upgrade.
    auto refuses = [] {
        Zone(0).OnUpgradeClick();
        return Zone(0).Level.Value() == 0;
    };
    auto result = [] { return Zone(0).GetIsUpgradeableResult(); };
    BuildGenerator(1e6);
    Build("hut", 12);
    Here().LoadMoney(600);
    EXPECT_EQ(result().UpgradeLimitReason, Reason::NoUpgradeableZonesAbility);
    EXPECT_TRUE(refuses());

    Claim("zoning");
    EXPECT_EQ(result().MissingUpgrades.size(), 1u);
    EXPECT_TRUE(refuses());
    Claim("kettle");
    EXPECT_EQ(result().FulfilledUpgrades.size(), 1u);
    // The generator and 12 huts take 13 of the 14 plots.
    EXPECT_FALSE(result().IsFull);
    EXPECT_TRUE(refuses());

    // The zone draws 2000 W, and the town hall 50.
    auto setPower = [this](float watts) {
        Kind("generator")->Boosts[0].BaseFloatAmount = watts;
        City().SetConsumerRewards();
        RunFrames(3);
    };
    Build("hut");
    setPower(4000);
    // The ratio is spare power over what another floor would add. Of 4000 W the town uses 2050,
    // which leaves 1950 for a further 2000; at 4100 W the spare 2050 suffices.
    EXPECT_NEAR(result().PowerRatio, 1950.0 / 2000, 1e-4);
    EXPECT_TRUE(refuses());
    setPower(4100);
    Here().LoadMoney(499);
    EXPECT_TRUE(refuses());

    Here().LoadMoney(600);
    EXPECT_FALSE(refuses());
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(Zone(0).GetCurrentZoneHouseholds(), 28);
    EXPECT_TRUE(Game().GameFeatures->HasUpgradedZone.Value());
    EXPECT_EQ(result().UpgradeLimitReason, Reason::IsMaxLevel);
    // With no upgrade left the price is NaN and not 0, which would read as free.
    EXPECT_TRUE(City().TownMap->GetNextUpgradZonePrice().Price.IsNaN());
    EXPECT_FALSE(Zone(0).AttemptZoneUpgrade());
}

TEST_F(BuildingZoneTest, AFullTownSaysWhetherAnythingIsLeftToUpgrade) {
    for (int id = 0; id < 6; ++id) Zone(id).IsUnlocked.Set(true);
    // The capacities 14, 14, 25, 21, 19 and 19 add up to 112.
    Build("hut", 112);
    RunFrames();
    // Held by reference, so the second check reads the state after the upgrades.
    const ConstructionPossibleData& possibility = City().ConstructionPossibleData;
    EXPECT_EQ(possibility.ZoneConstructionLimits, ZoneConstructionLimits::NextZoneUnlockedButUpgradedable);
    EXPECT_EQ(City().GetNextNeighborhoodCost().Amount, 0);

    for (int id = 0; id < 6; ++id) ASSERT_TRUE(Zone(id).AttemptZoneUpgrade());
    RunFrames();
    EXPECT_EQ(possibility.ZoneConstructionLimits, ZoneConstructionLimits::AllZonesUnlockedAndUpgraded);
}

TEST_F(BuildingZoneTest, ATowerStacksItsStoreysAndOnlyTheTopIsUnfinished) {
    auto stairs = [](int index) {
        return City().GetConsumers()[index]->GetObject().Find("Stairs")->GetComponent<SpriteRenderer>()->sprite.Name();
    };
    auto expectFiveStoreys = [&] {
        // A failed ASSERT leaves only this lambda, but that keeps the loop from indexing past the
        // end.
        ASSERT_EQ(City().GetConsumers().size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(City().GetConsumers()[i]->GetObject().Position().y, 0.45 * i, 1e-4);
            EXPECT_EQ(stairs(i), i == 4 ? "stairs_unfinished" : "stairs");
        }
    };
    Enter(Twin());
    EXPECT_EQ(Zone(0).Buildings.size(), 1u);
    EXPECT_EQ(Cash(), 5);
    EXPECT_EQ(Zone(2).GetObject().Name(), "Zone2");
    // The third zone rests on the 3 + 2 storeys of the two below it.
    EXPECT_NEAR(Zone(2).GetObject().Position().y, 0.45 * 5, 1e-4);

    Zone(1).IsUnlocked.Set(true);
    // With the storey that is there from the start this makes 5, which fills both unlocked zones
    // and leaves nothing to offer next.
    Build("storey", 4);
    EXPECT_FALSE(City().NextConsumerData);
    expectFiveStoreys();
    Restart();
    expectFiveStoreys();
}

} // namespace zt
