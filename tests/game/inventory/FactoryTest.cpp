/*
 * Checks hand spawning, tiers, resets, power and the conveyor objects of the location factory. The
 * fixture gives two locations a factory before boot and puts money in the current one before each
 * test. Manager tests call FactoryManager directly and compare yields, costs and rates; conveyor
 * tests build a prefab in the lab's basement, let frames or seconds run and inspect the children
 * of its spawn point. Both kinds work on the current location, so a test for another one must
 * enter it first.
 */
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/FactoryManager.h"
#include "game/inventory/config/FactoryInjectionSettings.h"
#include "game/inventory/ui/ClaimeableWorldItem.h"
#include "game/inventory/ui/InventionsSpawner.h"
#include "support/LabTest.h"

namespace zt {

namespace {

constexpr ZTResourceTypes GREEN = ZTResourceTypes::MachniopolisGreenProduct;

class FactoryTest : public LabTest {
protected:
    void BeforeBoot() override {
        LabTest::BeforeBoot();
        // The coat is listed twice with a chance of 1, so each spawn drops exactly two items, and
        // the gown with a chance of 0 never drops. The lathe adds 0.5 green products a second for
        // each level.
        Assets::LoadText(R"([
          { "$type": "FactoryInjectionSettings", "$id": "test-factory", "SpawnersSettings": [
            { "TargetResource": "MachniopolisGreenProduct", "Tags": ["test-tag"],
              "ItemsSpawnChance": [{ "Item": "test-coat", "BaseChance": 1 }, { "Item": "test-coat", "BaseChance": 1 },
                                   { "Item": "test-gown", "BaseChance": 0 }] } ] },
          { "$type": "ApplianceInventionPrototype", "$id": "test-lathe", "$labels": ["Inventions"], "UID": "lathe",
            "InventionType": "Factory", "Load": 100, "LoadIncreaseBaseFactor": 1, "Tags": ["test-tag"],
            "Boosts": [{ "BoostedResourceTarget": "MachniopolisGreenProduct", "BaseFloatAmount": 0.5 }],
            "InventionSettingsByLocations": [{ "LocationAsset": "crank-town", "LocationSettingsAsset": "test-endless" }] }
        ])");
        // Both factories must be attached before the tests run, since Factory() dereferences the
        // manager of the current location.
        AddFactory(*Town(), "test-factory");
        AddFactory(*Festival(), "factory-christmas");
    }
    void SetUp() override {
        LabTest::SetUp();
        Here().IncreaseMoney(1000);
    }

    static void AddFactory(LocationAsset& location, const std::string& settings) {
        // Sets the flag and replaces the location's whole list of injectables with the single
        // factory entry.
        location.HasFactory = true;
        location.LocationsInjectables = {{TypeReference::FromText("Assets.Scripts.Lab.FactoryManager"),
                                          Assets::Get<FactoryInjectionSettings>(settings)}};
    }
    static FactoryManager& Factory() { return *Here().GetSaveable<FactoryManager>(); }
    // Returns the yield of the last spawn only, not the sum. It is 0 when that spawn could not be
    // paid for.
    static int SpawnByHand(int times) {
        int last = 0;
        for (int i = 0; i < times; ++i) last = Factory().AttemptManualSpawn(GREEN);
        return last;
    }
    static Ref<InventionsSpawner> Build(const std::string& conveyor) {
        return Prefab::FromText(conveyor).Instantiate<InventionsSpawner>(Here().Lab->GetObject().Find("Basement"));
    }
};

TEST_F(FactoryTest, FastSpawningRaisesTheTierAndTheCost) {
    EXPECT_EQ(SpawnByHand(1), 1);
    EXPECT_EQ(Here().GetCurrentMoney(), 999);
    EXPECT_EQ(SpawnByHand(9), 10) << "the tenth reaches the next tier";
    EXPECT_EQ(SpawnByHand(4), 2);
    // Nine spawns gave 1 each, the tenth gave 10, and four at the next tier gave 2 each: 27 in
    // all.
    EXPECT_EQ(Here().GetZTResource(GREEN), 9 + 10 + 8);
    // The cost starts at 1 and grows by 7 percent with each of the 14 spawns.
    EXPECT_NEAR(Factory().GetSpawnCost(GREEN).ToDouble(), std::pow(1.07, 14), 1e-6);
    RunSeconds(1);
    // Four spawns in the new tier bring the progress to 0.2, and one idle second takes 0.11 of it
    // away.
    EXPECT_NEAR(Factory().GetSpawnerProgressToNextTier(GREEN), 0.2 - 0.11, 0.005);

    Here().ResetMoney();
    EXPECT_EQ(SpawnByHand(1), 0);
    // The spawn that failed for lack of money is not counted, so the cost does not rise either.
    EXPECT_EQ(Factory().GetOrCreateSpawnerSavedPropertiesByResourceType(GREEN).NumberOfManualSpawns, 14);
}

TEST_F(FactoryTest, ResetsCostMoreNobelsEachTimeUntilTheNextDay) {
    SpawnByHand(10);
    // The first reset costs one Nobel and there are none yet, so it is refused.
    EXPECT_FALSE(Factory().AttemptResetWithNobels(GREEN));
    Game().IncreaseNobels(1);
    EXPECT_TRUE(Factory().AttemptResetWithNobels(GREEN));
    SpawnByHand(1);
    Factory().AttemptResetWithAds(GREEN);
    // The ad reset also brings the cost back to its start after the one extra spawn.
    EXPECT_EQ(Factory().GetSpawnCost(GREEN), 1);

    Restart(60);
    // After a minute away the raised reset price and the tier are both kept; after a full day both
    // are back at their starting values.
    EXPECT_EQ(Factory().GetSpawnResetCost(GREEN), 2);
    EXPECT_EQ(Factory().GetSpawnerTier(GREEN), 1);
    Restart(24 * 3600);
    EXPECT_EQ(Factory().GetSpawnResetCost(GREEN), 1);
    EXPECT_EQ(Factory().GetSpawnerTier(GREEN), 0);
}

TEST_F(FactoryTest, PowerScalesInventionsButNotItems) {
    EXPECT_EQ(Factory().GetFactoryPowerDemand(), 0);
    Claim("lathe", 3);
    EXPECT_EQ(Factory().GetFactoryPowerDemand(), 400);
    // Three levels give 3 x 0.5 = 1.5 a second, and a fourth would make it 2.
    EXPECT_EQ(Figures().GetRewardDescription(Upgrade("lathe")), "1.5/s -> 2/s\n");
    Wear("test-tray", Hire("dudez"));
    // Half power halves only the lathe: 1.5 x 0.5 + 1 from the worn tray = 1.75.
    EXPECT_FLOAT_EQ(Factory().GetProductSpawnRate(GREEN, 0.5f), 1.75f);
    SpawnByHand(10);
    // Ten spawns reach the tier that doubles output: (1.5 + 1) x 2 = 5 at full power. With no
    // power only the tray is left, so ten seconds give 1 x 2 x 10 = 20.
    EXPECT_FLOAT_EQ(Factory().GetTotalProductsSpawnRate(1).TotalSpawnRate, 5);
    EXPECT_EQ(Factory().GetPotentialProductionProgression(TimeSpan::FromSeconds(10), 0).at(GREEN).AmountToIncrease, 20);
    Here().Prestige(false);
    EXPECT_EQ(Factory().GetSpawnerTier(GREEN), 0);
}

TEST_F(FactoryTest, TheConveyorProducesThroughTheEndOfSummerTime) {
    Wear("test-tray", Hire("dudez"));
    Build("inventory/GreenFactory");
    RunSeconds(1.5);
    // The wall clock jumps back an hour in mid-production. At one product a second, 1.5 + 2
    // seconds must still yield 3.
    Time::SetWallClock(Time::Now().AddSeconds(-3600));
    RunSeconds(2);
    EXPECT_EQ(Here().GetZTResource(GREEN), 3);
}

TEST_F(FactoryTest, AHiddenMachineComesBackToRestWhereItStood) {
    Scientist& dudez = Hire("dudez");
    Wear("test-tray", dudez);
    GameObject& floor = Build("inventory/GreenFactory")->GetObject();
    GameObject& machine = *floor.Find("Machine");
    // The position has to be read before any frame runs, while the machine has not begun to shake.
    const Vec2 rest = machine.LocalPosition();
    RunSeconds(0.5);
    ASSERT_NE(machine.LocalPosition(), rest) << "it shakes while it produces";

    // Hides the floor in the middle of a shake. The tray is taken off after the floor returns, so
    // no new production can move the machine before the last check.
    floor.SetActive(false);
    RunFrames(1);
    floor.SetActive(true);
    Inventory().UnequipItems(&dudez);
    RunFrames(2);
    EXPECT_EQ(machine.LocalPosition(), rest);
}

TEST_F(FactoryTest, WhatIsLeftOnTheBeltIsLost) {
    const GameObject& floor = Build("inventory/GreenFactory")->GetObject();
    RunFrames(2);
    for (int i = 0; i < 10; ++i) floor.Find("Spawn")->GetComponent<Button>()->Click();
    // Products number 9 x 1 + 10 = 19 and items 10 x 2 = 20, all children of the same spawn point.
    EXPECT_EQ(floor.Find("SpawnPoint")->ChildCount(), 19 + 20) << "two drops a spawn";
    EXPECT_TRUE(RunUntil([&] { return floor.Find("SpawnPoint")->ChildCount() == 0; }));
    EXPECT_EQ(Inventory().GetAllItems().TotalItems(), 0);
}

TEST_F(FactoryTest, ADroppedItemIsDrawnOverTheProductsOfItsSpawn) {
    const GameObject& floor = Build("inventory/GreenFactory")->GetObject();
    RunFrames(2);
    floor.Find("Spawn")->GetComponent<Button>()->Click();
    RunFrames(1);
    const std::vector<Drawable*>& order = DrawablesInOrder();
    // Gives a sprite's index in the drawing order; a higher index is drawn later and so on top.
    auto place = [&](const SpriteRenderer& sprite) { return std::ranges::find(order, &sprite) - order.begin(); };
    std::vector<std::ptrdiff_t> items, products;
    for (const auto& child : floor.Find("SpawnPoint")->RawChildren()) {
        auto& sprite = *child->GetComponent<SpriteRenderer>();
        (child->GetComponent<ClaimeableWorldItem>() ? items : products).push_back(place(sprite));
    }
    // Both lists must have entries, because the minimum or maximum of an empty range is undefined.
    ASSERT_FALSE(items.empty());
    ASSERT_FALSE(products.empty());
    // Comparing the lowest item with the highest product proves the order for every pair.
    EXPECT_GT(std::ranges::min(items), std::ranges::max(products));
}

TEST_F(FactoryTest, TheGiftConveyorDropsEachClaimedProductAtOnce) {
    Enter(Festival());
    const GameObject& floor = Build("inventory/GiftConveyor")->GetObject();
    RunSeconds(0.5);
    EXPECT_EQ(floor.Find("SpawnPoint")->ChildCount(), 0);
    Claim("kettle");
    RunSeconds(0.5);
    EXPECT_EQ(floor.Find("SpawnPoint")->ChildCount(), 1);
}

} // namespace

} // namespace zt
