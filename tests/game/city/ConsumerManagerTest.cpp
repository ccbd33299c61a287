/*
 * Checks the city's bookkeeping: load, prices, purchases, boosts, reset, and saving and loading.
 * Most tests put up buildings for free and compare the totals with sums worked out from the
 * fixture's numbers; those about buying go through AttemptClaimConsumer, which also looks at cash,
 * power and free plots. Several change a shared prototype during the test, and after changing
 * boosts call SetConsumerRewards to have them added up again.
 */
#include "CityTest.h"
#include "game/city/ConsumerAssetsManager.h"
#include "game/core/GameFeatures.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/InventionPrototype.h"

namespace zt {

using ConsumerManagerTest = CityTest;

TEST_F(ConsumerManagerTest, LoadFollowsLevelsAndTheDemandThatShopsRaise) {
    std::vector<double> announced;
    City().ConsumerLoadChanged.Subscribe(this, [&](auto change) { announced.push_back(change.NewValue.ToDouble()); });
    EXPECT_EQ(Load(), 50);
    EXPECT_FALSE(Game().GameFeatures->IsFirstHouseBuilt.Value());

    Build("hut");
    EXPECT_TRUE(Game().GameFeatures->IsFirstHouseBuilt.Value());
    Build("stall", 2);
    // Two stalls raise the demand of the town hall and the hut by 2 * 0.25, but not their own 10 W
    // each: 150 * 1.5 + 20 = 245.
    EXPECT_EQ(Load(), (50 + 100) * 1.5 + 20);
    // Levels count from 0, so level 2 means three floors.
    EXPECT_EQ(City().GetConsumerLoad(Kind("hut"), 2), 100 * 3 * 1.5);
    EXPECT_EQ(City().GetConsumerLoad(Kind("stall"), 2), 30);
    // One announcement for each building: 50 + 100 = 150, then 150 * 1.25 + 10 = 197.5, then 245.
    EXPECT_EQ(announced, (std::vector<double>{150, 197.5, 245}));
    // The town hall counts as residential too.
    EXPECT_EQ(City().GetNumberOfConsumersByType(ConsumerType::Residential), 2);
}

TEST_F(ConsumerManagerTest, AppliancesCountByHouseholdOrByZone) {
    Build("hut", 3);
    Claim("kettle"); // 5% of 1000 W
    // The kettle adds 50 W for each of the three huts and nothing for the town hall.
    EXPECT_NEAR(Load(), 350 + 3 * 50, 0.01);
    EXPECT_NEAR(City().GetNextConsumerData(nullptr)->Load, 150, 0.01);
    EXPECT_NEAR(City().GetInventionExpectedLoadForTown(Upgrade("kettle"), 1), 100 * 4, 0.01);

    auto kettle = Assets::Get<ApplianceInventionPrototype>("test-kettle");
    kettle->LoadDistributionType = ApplianceLoadDistributionType::Zone;
    Zone(2).IsUnlocked.Set(true);
    // Counted by zone, the kettle adds its 50 W divided by the capacity of each unlocked zone: 14
    // plots for id 0 and 25 for id 2, even though id 2 is empty.
    EXPECT_NEAR(Load(), 350 + 50.0 / 14 + 50.0 / 25, 0.01);
    EXPECT_NEAR(City().GetInventionExpectedLoadForTown(Upgrade("kettle"), 1), 100, 0.01);

    kettle->LoadDistributionType = ApplianceLoadDistributionType::Plant;
    EXPECT_EQ(ErrorOf([] { City().GetInventionExpectedLoadForTown(Upgrade("kettle"), 0); }),
              "Appliance Distribution type if of unsupported type Plant");
}

TEST_F(ConsumerManagerTest, ChristmasCountsAppliancesOnceForTheTown) {
    Enter(Festival());
    Build("hut", 3);
    Claim("kettle");
    EXPECT_NEAR(Load(), 350 + 50, 0.01);
    // The kettle's 50 W belong to the town here, so neither the zone's load nor that of the next
    // hut includes them.
    EXPECT_EQ(Zone(0).GetCurrentZoneLoad(), 300);
    EXPECT_EQ(City().GetNextConsumerData(nullptr)->Load, 100);
}

TEST_F(ConsumerManagerTest, PricesGrowWithEachKindInEachZone) {
    auto cost = [](const char* kind) { return City().GetNextConsumerData(Kind(kind))->Cost.ToDouble(); };
    EXPECT_EQ(cost("stall"), 0);
    Build("hut", 2);
    Build("stall");
    // Each kind has its own count: two huts give 100 * 1.5 * 1.5 = 225, while the single stall
    // gives 40 * 2 = 80.
    EXPECT_EQ(cost("hut"), 225);
    EXPECT_EQ(cost("stall"), 80);
    EXPECT_EQ(cost("forge"), 0);
    // The zone does not offer generators, so the request falls back to its first kind.
    EXPECT_EQ(City().GetNextConsumerData(Kind("generator"))->ConsumerPrototype, Kind("hut"));

    // Three plots are taken, so index 3 is the next one. Its override wins over the kind asked
    // for, both in the offer and in what is built.
    Zone(0).StaticBuildingContainers[3]->OverridingPrototype = Kind("forge");
    EXPECT_EQ(City().GetNextConsumerData(Kind("hut"))->ConsumerPrototype, Kind("forge"));
    Build("hut", 11);
    EXPECT_EQ(Zone(0).Buildings[3]->GetConsumerPrototype(), Kind("forge"));

    Zone(1).IsUnlocked.Set(true);
    // A new zone starts counting from zero, so its first hut has the base price and its first
    // stall is free again.
    EXPECT_EQ(cost("hut"), 100);
    EXPECT_EQ(cost("stall"), 0);
}

TEST_F(ConsumerManagerTest, APurchaseNeedsCashAndSparePowerEvenTwiceInAFrame) {
    // The town hall uses 50 of the 150 W, which leaves exactly enough for one hut.
    BuildGenerator(150);
    Here().LoadMoney(99);
    EXPECT_FALSE(City().AttemptClaimConsumer());

    Here().LoadMoney(1000);
    // The bonus grows with the number of buildings. It is read here with two standing but paid
    // with three, hence the / 2 * 3.
    float bonus = City().GetRewardBonus() / 2 * 3;
    EXPECT_TRUE(City().AttemptClaimConsumer());
    EXPECT_EQ(Cash(), 900 + bonus);
    EXPECT_FALSE(City().ConstructionPossibleData.IsConstructionPossible);
    // No frame runs between the purchases, so the city must already count the new hut's load to
    // refuse this one.
    EXPECT_FALSE(City().AttemptClaimConsumer());
    EXPECT_EQ(City().GetConsumers().size(), 3u);
}

TEST_F(ConsumerManagerTest, TheLastPlotEndsTheBuyingAndTheChosenKindIsKept) {
    BuildGenerator(1e6);
    // With the generator this takes 12 of 14 plots, so two purchases succeed and a third must not.
    Build("hut", 11);
    City().SetNextConsumerData(nullptr, Kind("forge"));
    EXPECT_TRUE(City().AttemptClaimConsumer());
    // The forge's one-time boost is paid out on purchase.
    EXPECT_EQ(Here().ResearchPoints(), 7);
    EXPECT_EQ(City().NextConsumerData->ConsumerPrototype, Kind("forge"));

    EXPECT_TRUE(City().AttemptClaimConsumer());
    EXPECT_FALSE(City().AttemptClaimConsumer());
    const ConstructionPossibleData& possibility = City().ConstructionPossibleData;
    EXPECT_EQ(possibility.ZoneConstructionLimits, ZoneConstructionLimits::NextZoneLocked);
    EXPECT_EQ(possibility.NextZoneID, 1);
    // Without a plot there is no next load to compare with, so the ratio is NaN.
    EXPECT_TRUE(std::isnan(possibility.PowerRatio));
    EXPECT_EQ(City().GetNextNeighborhoodCost().Amount, 1000);
}

TEST_F(ConsumerManagerTest, RewardsGrowWithFloorsAndAreKeptByZone) {
    Build("forge");
    Build("hut", 13);
    Zone(1).IsUnlocked.Set(true);
    Build("forge");
    Here().LoadMoney(500);
    ASSERT_TRUE(Zone(0).AttemptZoneUpgrade());

    // The forge in the upgraded zone counts twice, once for each floor, and the one in the second
    // zone once.
    EXPECT_EQ(City().GetConsumerBoostByAttribute(BoostAttribute::SpinBoost).ApplyBoost(0), 4 + 2);
    EXPECT_EQ(City().GetConsumerBoostByResource(ZTResourceTypes::Research).ApplyBoost(0), 6 + 3);
    EXPECT_EQ(City().GetAttributeConsumerBoostsByZone(1)->at(BoostAttribute::SpinBoost).ApplyBoost(0), 2);
    // A zone without boosts gives a null pointer and not an empty map, so callers have to check
    // it.
    EXPECT_EQ(City().GetAttributeConsumerBoostsByZone(2), nullptr);

    // This boost now names both an attribute and a resource. The attribute decides, and nothing
    // may be entered under Cash.
    Kind("forge")->Boosts[0].BoostedResourceTarget = ZTResourceTypes::Cash;
    City().SetConsumerRewards();
    EXPECT_TRUE(City().GetConsumerBoostByResource(ZTResourceTypes::Cash).BoostEntries.empty());

    // A default boost names neither, which is refused with an error that tells which prototype is
    // wrong.
    Kind("hut")->Boosts.emplace_back();
    EXPECT_EQ(ErrorOf([] { City().SetConsumerRewards(); }),
              "Boost can't have both attribute and target set to None/NA. Consumer Prototype: Hut");
    EXPECT_EQ(City().GetAttributeConsumerBoosts().size(), 1u);
}

TEST_F(ConsumerManagerTest, AResetEmptiesTheTownAndAnnouncesTheLostBoosts) {
    Build("forge", 14);
    Zone(1).IsUnlocked.Set(true);
    Claim("kettle"); // its wave is still running at the reset
    int notices = 0;
    auto count = [&] { ++notices; };
    UpgradesNotificationService::Instance()->SubscribeToBoostAttribute(BoostAttribute::SpinBoost, this, count);
    UpgradesNotificationService::Instance()->SubscribeToResourceBoost(ZTResourceTypes::Research, this, count);

    City().Reset();
    City().SetMayorOrFirstHouse();
    // One notice for each of the two subscriptions, however many forges were lost.
    EXPECT_EQ(notices, 2);
    // Runs on long enough for the kettle's wave to meet a town whose buildings are gone.
    RunSeconds(5);
    EXPECT_EQ(City().GetConsumers(), ConsumerManager::Buildings{City().MayorHouse()});
    EXPECT_FALSE(Zone(1).IsUnlocked.Value());
    EXPECT_EQ(City().NextConsumerData->Cost, 100);
    EXPECT_EQ(Load(), 50);
}

TEST_F(ConsumerManagerTest, TheTownSurvivesARestart) {
    Build("hut", 13);
    Build("stall");
    // Pays for both steps: 500 for the upgrade and 1000 for the second zone.
    Here().LoadMoney(1500);
    ASSERT_TRUE(Zone(0).AttemptZoneUpgrade());
    ASSERT_TRUE(Zone(1).AttemptUnlock());
    Build("forge");
    double load = Load();
    float nextLoad = City().NextConsumerData->Load;

    Restart();
    EXPECT_EQ(Load(), load);
    EXPECT_EQ(City().NextConsumerData->Load, nextLoad);
    EXPECT_EQ(Zone(0).Buildings[13]->GetConsumerPrototype(), Kind("stall"));
    // The town hall, 14 buildings with two floors each, and the forge.
    EXPECT_EQ(City().GetHouseHolds(), 1 + 28 + 1);
    EXPECT_EQ(City().GetLastBuildingTransform(), &Zone(1).Buildings[0]->GetObject());
    // Still 7 and not 14, because restoring the forge must not pay its one-time boost again.
    EXPECT_EQ(Here().ResearchPoints(), 7);
}

TEST_F(ConsumerManagerTest, ADamagedRecordIsMendedSilently) {
    auto saved = std::make_shared<ConsumerManagerSavedProperties>();
    // A zone's record holds its id, level, unlocked flag and buildings. Level -3 is raised to 0
    // and 99 lowered to 1, the unknown kind becomes a hut, 20 huts are cut to the 14 plots, and
    // zone 42 is dropped.
    saved->BuildingZones = {{0, -3, true, {{"stall"}, {"forgotten"}}},
                            {1, 99, true, std::vector<ConsumerSavedProperties>(20, {"hut"})},
                            {42, 0, true, {{"hut"}}}};
    City().Reset();
    int changes = 0;
    City().ConsumersChanged.Subscribe(this, [&] { ++changes; });
    City().Load(saved);
    RunFrames(2);

    // Loading must not look like building, so listeners hear nothing of it.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Zone(0).Level.Value(), 0);
    EXPECT_EQ(Zone(1).Level.Value(), 1);
    EXPECT_EQ(Zone(0).Buildings[1]->GetConsumerPrototype(), Kind("hut"));
    EXPECT_EQ(City().GetConsumers().size(), 1u + 2 + 14);
    EXPECT_TRUE(Zone(1).Buildings[0]->GetObject().IsWithin(&Zone(1).GetObject()));
    EXPECT_TRUE(WasLogged("Zone 2 is full"));
}

TEST_F(ConsumerManagerTest, CrankTownHasThePlacesAndTheConsumerThatOldSavesName) {
    std::vector<int> capacities;
    for (int id = 0; id < City().TownMap->ZoneCount(); ++id) capacities.push_back(Zone(id).GetMaximumCapacity());
    // Saved buildings beyond a zone's capacity are dropped on loading, so a smaller number here
    // would cost existing towns their houses.
    EXPECT_EQ(capacities, (std::vector{14, 14, 25, 21, 19, 19}));

    ConsumerAssetsManager& catalogue = *ConsumerAssetsManager::Instance();
    Ref<ConsumerPrototype> house = catalogue.GetConsumerProrotypeByUID("6b724f8323f0feb4db3264eaa49201d6");
    ASSERT_TRUE(house);
    EXPECT_EQ(catalogue.GetConsumerPrototypeByLocationAndConsumerType(0, ConsumerType::Residential), house);
    // An unknown location gives an empty reference and no substitute.
    EXPECT_FALSE(catalogue.GetConsumerPrototypeByLocationAndConsumerType(999, ConsumerType::Residential));
}

} // namespace zt
