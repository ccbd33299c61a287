/*
 * Tests turning saves of earlier game versions into ones the game can load. A stored save is put
 * in place of the main file; then a test boots the whole game, stops at the version prompt, or
 * calls ConvertAndSaveFile directly to examine its result. The checks read the file as JSON or ask
 * the managers. The rule behind the failure tests is that an unsuccessful conversion leaves the
 * main file as it was. The copy in SaveFile-conversion.temp is removed between direct runs.
 */
#include "game/city/ConsumerManagerSavedProperties.h"
#include "game/core/GameFeatures.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/TriviaManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SavesFixture.h"
#include "game/saves/conversion/LegacyContent.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {
namespace {

using testing::ElementsAre;

class ConversionTest : public SavesFixture {
protected:
    // Left empty so that nothing boots before a test has put its stored save in place.
    void SetUp() override {}

    // Converts as a start-up does, but stops at the "New Version" prompt with nothing loaded.
    void Convert() {
        // Stops the engine first, because a test may convert several times.
        StopEngine();
        Launch();
        ASSERT_TRUE(RunUntil([this] { return Shows("New Version"); }));
    }

    static Json& MainLocation(Json& root) { return root["Locations"]["value"]["Locations"]["0"]; }

    // Returns a null value if the file has no upgrade with this UID.
    Json StoredUpgrade(const std::string& uid) const {
        for (const Json& upgrade : Stored("Inventions")) {
            if (upgrade["UID"] == uid) return upgrade;
        }
        return {};
    }
};

// Every stored save is of the same small town.
class OldSaveTest : public ConversionTest, public testing::WithParamInterface<const char*> {
protected:
    static void ExpectTheOldTown() {
        // Money and research are lower bounds because the town may earn while it runs; the other
        // values must match exactly.
        EXPECT_GE(Here().GetCurrentMoney(), 12'345);
        EXPECT_GE(Here().ResearchPoints(), 67);
        EXPECT_EQ(Game().Nobels.Value(), 12);
        EXPECT_TRUE(Game().GameFeatures->IsLabUnlocked.Value());
        EXPECT_EQ(Game().HistoricalStats->GetPrestigeHistoryForLocation(0), 1);
        EXPECT_EQ(Game().HistoricalStats->GetLocationTimesStarted(0), 1);

        auto record = Here().GetSavedProperties();
        std::vector<int> ranks;
        for (auto& turbine : record->PowerPlantSavedProperties->PowerSourceSavedProperties)
            ranks.push_back(turbine->Rank);
        EXPECT_THAT(ranks, ElementsAre(4, 2));
        EXPECT_EQ(record->Consumers->BuildingZones.at(0).Consumers.size(), 5u);
        EXPECT_TRUE(WorkersManager::Instance()->GetWorkerByTurbineIndex(Here().LocationAsset, 1));
        EXPECT_EQ(WorkersManager::Instance()->GetWorkersByLocation(0).size(), 1u);
        EXPECT_EQ(
            CountIf(ScientistManager::Instance()->GetSavedProperties()->Scientists,
                    [](const auto& entry) { return entry.second->IsHired && entry.second->CurrentLocationID == 0; }),
            1);

        Ref<InventionsManager> upgrades = InventionsManager::Instance();
        EXPECT_EQ(upgrades->GetUpgradeByUUID("light-bulb").As<ILocalUpgrade>()->GetLevel(Here().LocationAsset), 2);
        // Level 0 means claimed once, since an unclaimed node has level -1.
        EXPECT_EQ(upgrades->GetUpgradeByUUID(LegacyContent::SHORTENED_ABILITY).As<TreeClaimeable>()->Level(), 0);
        EXPECT_TRUE(upgrades->IsTreeClaimeableClaimed(LegacyContent::PRESTIGE_ABILITY));
        EXPECT_TRUE(
            TriviaManager::Instance()->GetSavedProperties()->CompletedQuestions.contains("electricity-easy-01"));
    }
};

TEST_P(OldSaveTest, BecomesAGameThatPlaysSavesAndLoadsAgain) {
    UseStoredSave(GetParam());
    // Read before the boot, because the conversion replaces this file; both copies are compared
    // with it.
    std::string original = TextOf();
    ASSERT_TRUE(BootThroughPrompts());
    ExpectTheOldTown();
    EXPECT_EQ(TextOf("SaveFile-conversion.temp"), original);
    EXPECT_EQ(TextOf("SaveFile.bak"), original);

    RunSeconds(3);
    // The first check sees the converted save. After playing on and restarting, the second sees a
    // file written by the game itself, which also carries the current version.
    Restart();
    ExpectTheOldTown();
    EXPECT_EQ(Stored("GameVersion"), Application::Version());
    EXPECT_FALSE(Contains(TextOf(), "Legacy"));
}

INSTANTIATE_TEST_SUITE_P(Versions, OldSaveTest, testing::Values("0.3", "0.4", "0.5", "0.6", "0.7"));

TEST_F(ConversionTest, TheOldestSaveLosesItsRootKeysAndGainsAStartDate) {
    UseStoredSave("0.3");
    // Taken before the conversion, since the old save has no start date and its save time is used
    // instead.
    Json saveTime = Stored("SaveTime");
    Convert();
    // The converter stops at its own target version, which need not be that of the running game.
    EXPECT_EQ(Stored("GameVersion"), "0.7.10");
    EXPECT_FALSE(ParseJson(TextOf()).contains("Muscles"));
    EXPECT_EQ(Stored("HistoricalStats")["LocationHistory"]["0"][0]["StartDate"], saveTime);
    EXPECT_EQ(Stored("Trivia")["LastPlayDate"].size(), 2u);
    EXPECT_TRUE(WasLogged("Unrecognised LegacyInvention"));

    std::string converted = TextOf();
    Convert();
    EXPECT_EQ(TextOf(), converted) << "a start before the first save converts again, to no effect";
}

TEST_F(ConversionTest, ChristmasIslandIsPaidOutAndOtherLocationsAreDropped) {
    UseStoredSave("0.4");
    Convert();
    EXPECT_TRUE(Shows("250 Have been claimed for you"));
    EXPECT_EQ(SaveManager::MainFile().Load<BigDouble>("ClaimedPrestigePoints"), 280);
    EXPECT_EQ(Stored("Locations")["Locations"].size(), 1u);
}

TEST_F(ConversionTest, ConsumersFillTheUnlockedZonesInOrderButForOne) {
    struct Case {
        int count, unlockedZones;
        std::vector<size_t> housesByZone; // empty if the conversion fails
    };
    // One consumer fewer than the count is placed, filling each unlocked zone before the next. A
    // count of 30 gives 14 + 14 + 1 = 29. With two zones open, 40 fills both with 28 and the other
    // 11 are dropped. The six zones hold 14 + 14 + 25 + 21 + 19 + 19 = 112, so 113 just fits and
    // 114 fails.
    for (const Case& test : {Case{30, 6, {14, 14, 1, 0, 0, 0}},
                             {40, 2, {14, 14, 0, 0, 0, 0}},
                             {1, 6, {0, 0, 0, 0, 0, 0}},
                             {113, 6, {14, 14, 25, 21, 19, 19}},
                             {114, 6, {}}}) {
        StopEngine();
        UseStoredSave("0.4");
        ChangeMainFile([&](Json& root) {
            Json& town = MainLocation(root)["Consumers"];
            town["Consumers"] = test.count;
            for (int i = 0; i < 6; ++i) town["BuildingZones"][i]["IsUnlocked"] = i < test.unlockedZones;
        });
        Convert();
        std::vector<size_t> houses;
        // MainLocation returns a reference into root, so root has to live as long as the loop.
        for (Json root = ParseJson(TextOf()); Json & zone : MainLocation(root)["Consumers"]["BuildingZones"]) {
            // A zone in the old format has no such list, so a file left unconverted yields the
            // empty vector expected for a failure.
            if (zone.contains("Consumers")) houses.push_back(zone["Consumers"].size());
        }
        EXPECT_EQ(houses, test.housesByZone) << test.count;
    }
    EXPECT_TRUE(WasLogged("consumerIndex is likely beyond CrankTown consumer zones"));
}

TEST_F(ConversionTest, ZonesThatAnOldSaveLacksStayLocked) {
    UseStoredSave("0.4");
    ChangeMainFile([](Json& root) {
        Json& zones = MainLocation(root)["Consumers"]["BuildingZones"];
        // Keeps only the first zone; the others have to be added by the conversion, and locked.
        zones.erase(zones.begin() + 1, zones.end());
    });
    ASSERT_TRUE(BootThroughPrompts());
    auto zones = Here().GetSavedProperties()->Consumers->BuildingZones;
    EXPECT_TRUE(zones.at(0).IsUnlocked && !zones.at(1).IsUnlocked);
    EXPECT_EQ(zones.at(0).Consumers.size(), 5u);
}

TEST_F(ConversionTest, PurchasesAreNotedSkinsBecomeItemsAndChristmasIsReset) {
    UseStoredSave("0.6");
    ASSERT_TRUE(BootThroughPrompts());
    // After the restart, the checks below read what the game itself has stored and loaded, not
    // just the converter's output.
    Restart();

    auto grants = PurchasedItemsManager::Instance()->GetSavedProperties().ItemGrantByItemID;
    auto uid = [](const char* text) { return ElementsAre(testing::Field(&PurchaseGrantData::UID, text)); };
    EXPECT_THAT(grants.GetOr("desert_tower_premium_1"), uid("0-7-00-Desert-Conversion"));
    // What the old items file held is replaced.
    EXPECT_THAT(grants.GetOr("supporter_pack_1"), uid("0-7-00-Supporter-Conversion"));
    EXPECT_EQ(grants.size(), 2u);

    Json items = Stored("InventoryManager")["InventoryItems"];
    auto countOf = [&](const char* prototype) {
        return CountIf(items, [&](const Json& item) { return item["PrototypeUID"] == prototype; });
    };
    // The first pack becomes six worker skins and one single skin; the second was not bought and
    // adds nothing.
    EXPECT_EQ(countOf(LegacyContent::SKIN_PACKS[0].WorkerSkinUID), 6);
    EXPECT_EQ(countOf(LegacyContent::SKIN_PACKS[0].SingleSkinUID), 1);
    EXPECT_EQ(countOf(LegacyContent::SKIN_PACKS[1].WorkerSkinUID), 0);
    EXPECT_EQ(items["worn-at-home"]["AssignedCharacterID"], "worker-otto");
    // Its wearer belonged to the location that is dropped, so the skin stays but is assigned to
    // nobody. Null and empty text both mean that.
    EXPECT_THAT(items["worn-at-christmas"]["AssignedCharacterID"].dump(), testing::AnyOf("null", "\"\""));

    EXPECT_EQ(Here().ID(), 0);
    EXPECT_FALSE(Stored("Locations")["Locations"].contains("1"));
    EXPECT_EQ(Stored("Trivia")["CompletedQuestions"].dump(), R"(["electricity-easy-01"])");
}

TEST_F(ConversionTest, AStepTo07ThatFailsBeforeTheSkinsAreItemsWritesNoGrant) {
    UseStoredSave("0.6");
    // Without this record the step cannot create the skin items. Grants go to a separate file that
    // restoring the main file would not undo, so they may be written only after the items.
    ChangeMainFile([](Json& root) { root.erase("InventoryManager"); });
    Convert();
    EXPECT_TRUE(Shows("Conversion failed!"));
    EXPECT_FALSE(Contains(TextOf("items.es3"), "0-7-00-Desert-Conversion"));
}

TEST_F(ConversionTest, OffersGetAResourceCostAndHighGreaseTiersGo) {
    UseStoredSave("0.7");
    Convert();
    Json offer =
        Stored("ShopManager")["LocationsShopScheduleSavedProperties"]["0"].front()["PurchaseOffersSavedProperties"][0];
    EXPECT_EQ(offer["ZTResourceCostType"], static_cast<int>(ZTResourceTypes::Nobels));
    // The levels are keyed by location: 0 for location 0 and 3 for location 2.
    EXPECT_EQ(StoredUpgrade("collector-grease")["_fortifiedLocationsLevels"].dump(), R"({"0":0,"2":3})");
    EXPECT_TRUE(Stored("CraftingManager")["UnlockedRecipes"].is_null());
}

TEST_F(ConversionTest, AnOldestSaveWithoutOneOfItsRecordsIsLeftAsItIs) {
    UseStoredSave("0.3");
    const std::string original = TextOf();
    // Starts the game as far as the prompt, so that the save manager is there for the direct calls
    // below.
    Convert();
    for (const char* key : {"Lab", "Money", "CrankJuice"}) {
        Json root = ParseJson(original);
        root.erase(key);
        const std::string damaged = root.dump();
        SaveManager::MainFile().SaveRaw(damaged);
        // Removes the copy of the previous pass, so that whatever is restored comes from this one.
        Files::Delete(PathOf("SaveFile-conversion.temp"));
        ConversionResult result = Saves().ConvertAndSaveFile(Version(0, 3));
        // The backup counts as restored, and the file must again be the damaged text, not a
        // repaired one.
        EXPECT_TRUE(!result.Success && result.BackupRestored) << key;
        EXPECT_EQ(TextOf(), damaged) << key;
    }
}

TEST_F(ConversionTest, AFaultAtAnyFileOperationLeavesTheOldOrTheConvertedFile) {
    UseStoredSave("0.3");
    std::string original = TextOf();
    Convert();
    // Pass n lets n - 1 file operations through and fails from the nth on. The loop has no bound
    // of its own: it ends with the first pass that needs fewer operations than that, since nothing
    // failed in it.
    for (int failing = 1;; ++failing) {
        SaveManager::MainFile().SaveRaw(original);
        Files::Delete(PathOf("SaveFile-conversion.temp"));
        int operations = 0;
        ConversionResult result;
        {
            // The fault must end with this block, because the checks after it read the file
            // themselves.
            Files::FaultInjection fault([&](Files::Operation, const std::string&) {
                // As a kill at this moment would find it.
                if (++operations >= failing) throw Error(ErrorKind::IO, "disk gone");
            });
            // An escaping error is caught here; the result then keeps its initial state, which has
            // to read as a failure.
            ErrorOf([&] { result = Saves().ConvertAndSaveFile(Version(0, 3)); });
        }
        if (operations >= failing) {
            ASSERT_FALSE(result.Success);
            ASSERT_EQ(TextOf(), original) << "operation " << failing;
            continue;
        }
        EXPECT_TRUE(result.Success);
        EXPECT_EQ(result.ToVersion, Version(0, 7, 10));
        // At least eight operations were made to fail, so the loop cannot have passed by ending
        // early.
        EXPECT_GT(failing, 8);
        break;
    }
}

TEST_F(ConversionTest, NothingIsConvertedWithoutACopyAVersionOrALoadableResult) {
    UseStoredSave("0.7");
    std::string original = TextOf();
    Convert();

    SaveManager::MainFile().SaveRaw(original);
    // Without a version there is nothing to start from: the call fails, names no target version
    // and puts the file back.
    ConversionResult result = Saves().ConvertAndSaveFile({});
    EXPECT_TRUE(!result.Success && result.KeysValidationSuccess && result.BackupRestored && !result.ToVersion);

    Files::Delete(PathOf("SaveFile-conversion.temp"));
    {
        Files::FaultInjection fault([](Files::Operation, const std::string& path) {
            // Only the copy fails to be written. Without it there would be no way back, so the
            // conversion must not begin.
            if (path.ends_with(".temp")) throw Error(ErrorKind::IO, "disk full");
        });
        result = Saves().ConvertAndSaveFile(Version(0, 7));
    }
    EXPECT_FALSE(result.Success || result.BackupMade || result.BackupRestored);
    EXPECT_TRUE(WasLogged("Failed to make backup file"));
    EXPECT_EQ(TextOf(), original);

    // The missing record makes the result unloadable, and the text from before the call has to
    // return.
    ChangeMainFile([](Json& root) { root.erase("Nobels"); });
    std::string unloadable = TextOf();
    EXPECT_FALSE(Saves().ConvertAndSaveFile(Version(0, 7)).Success);
    EXPECT_EQ(TextOf(), unloadable);

    // Stays in force to the end of the test. If the main file cannot even be read, the call throws
    // instead of returning a result.
    Files::FaultInjection fault([](Files::Operation operation, const std::string& path) {
        if (operation == Files::Operation::Read && path.ends_with(SaveManager::MAIN_SAVE_FILENAME))
            throw Error(ErrorKind::IO, "disk gone");
    });
    EXPECT_EQ(ErrorOf([] { Saves().ConvertAndSaveFile(Version(0, 7)); }), "ES3 failed to load raw string");
}

TEST_F(ConversionTest, TheEndOfTheChristmasEventForgetsOnlyItsQuestionsAndTouchesNoFile) {
    // Calls the base set-up directly, past the empty one above, so that a game runs without any
    // stored save.
    GameTest::SetUp();
    TriviaManager::Instance()->GetSavedProperties()->CompletedQuestions = {"electricity-easy-01", "christmas-easy-01"};
    Saves().ResetChristmasLocation(false);
    EXPECT_THAT(TriviaManager::Instance()->GetSavedProperties()->CompletedQuestions.Values(),
                ElementsAre("electricity-easy-01"));
    EXPECT_EQ(Here().ID(), 0);
    // No save file existed at the start, and the reset must not create one.
    EXPECT_FALSE(SaveManager::MainFile().Exists());
}

} // namespace
} // namespace zt
