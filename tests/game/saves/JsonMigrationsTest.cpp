/*
 * Feeds small hand-written documents to the save upgrader and compares what comes out. The
 * document's own GameVersion decides which steps run: without one they start from the beginning,
 * and with a later one the earlier steps are left out. Most checks work on text in memory; the
 * last goes through the main file and shows that an upgraded document is not changed again.
 */
#include <nlohmann/json.hpp>

#include "game/saves/SaveManager.h"
#include "game/saves/conversion/JsonMigrations.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using JsonMigrationsTest = EngineTest;

// The upgrader takes and returns text, so the result is parsed again to let the tests reach single
// members.
Json Upgraded(const std::string& raw) { return ParseJson(SaveUpgrader::UpgradeJson(raw)); }

TEST_F(JsonMigrationsTest, ADocumentWithoutAVersionTakesEveryStep) {
    Json root = Upgraded(R"({
        "HistoricalStats": {"value": {"PrestigeHistory": [{}, {"LocationID": 2}]}},
        "Inventions": {"value": [{"__type": "Assets.Scripts.Tree.Ability,Zentara", "UID": "a", "Level": 3},
                                 {"UID": "61b4afc731968cd4ca95e59fe969be2e", "Level": 2}]},
        "ScientistManager": {"value": {"Scientists": [{}]}},
        "LocationManager": {"value": {"Locations": {"0": {"PowerPlantSavedProperties":
            {"WorkersSavedProperties": {"Workers": [{"UID": ""}, {"UID": "kept"}]}}}}}},
        "ChristmasIslandUnclaimedPrestigePoints": 25, "ClaimedPrestigePoints": {"value": 5},
        "PurchasedItems": {"value": {"PremiumUnlockablesByID": {
            "eb363db84c500b343a5115ed7fde3e4c": {"IsUnlocked": true},
            "7b5d0f58f5478fa40b50ff8646da405e": {"IsUnlocked": false}}}}})");

    EXPECT_EQ(root["GameVersion"].dump(), R"({"value":"0.7.00"})");
    // The default of 0 fills only the gap, and the location already given as 2 stays. Comparing
    // the dumped text also pins the order of members.
    EXPECT_EQ(root["HistoricalStats"]["value"]["PrestigeHistory"].dump(), R"([{"LocationID":0},{"LocationID":2}])");
    // The old type name is rewritten and the levels start over: Level 3 gives way to a claimed
    // level of 0 for location 0, and the entry without a type has its Level set from 2 to 0. A
    // third entry is added with level 1.
    EXPECT_EQ(root["Inventions"]["value"].dump(),
              R"([{"__type":"Assets.Scripts.Tree.Invention,Zentara","UID":"a","_claimedLocationsLevels":{"0":0}},)"
              R"({"UID":"61b4afc731968cd4ca95e59fe969be2e","Level":0},)"
              R"({"__type":"Assets.Scripts.Tree.Invention,Zentara","UID":"4995c821ef0a8a94fa0b6f44200e55a6",)"
              R"("_claimedLocationsLevels":{"0":1}}])");
    EXPECT_EQ(root["ScientistManager"]["value"]["Scientists"][0]["CurrentLocationID"], 0);
    // The 25 unclaimed points are added to the 5 claimed ones, although the 25 stand bare at the
    // root and not under a value member.
    EXPECT_EQ(root["ClaimedPrestigePoints"]["value"], 30);
    Json& locations = root["LocationManager"]["value"]["Locations"];
    EXPECT_TRUE(locations.contains("DesertTower") && locations.contains("Zizuzurarav"));
    Json& workers = locations["0"]["PowerPlantSavedProperties"]["WorkersSavedProperties"]["Workers"];
    // An empty UID is replaced by a new one of 36 characters, the length of a GUID written with
    // hyphens. Its content differs from run to run, so only the length is checked.
    EXPECT_EQ(workers[0]["UID"].get<std::string>().size(), 36u);
    EXPECT_EQ(workers[1]["UID"], "kept");
    EXPECT_EQ(root["InventoryManager"]["value"]["InventoryItems"].size(), 7u);
}

TEST_F(JsonMigrationsTest, OnlyLaterStepsRunAndOddShapesArePassedOver) {
    Json root = Upgraded(R"({"GameVersion": {"value": "0.5.00"}, "Inventions": {"value": 4}, "LocationManager": []})");
    // Version 0.5.00 is past the step that adds AdsManager but still before those that add the
    // shop and the milestones. The number and the list standing where records belong must not make
    // those steps throw.
    EXPECT_FALSE(root.contains("AdsManager"));
    EXPECT_TRUE(root.contains("ShopManager") && root.contains("MilestonesManager"));
    EXPECT_EQ(root["Inventions"]["value"], 4);

    // A version of two parts, unlike 0.5.00 above, gets no step at all: only the spaces go.
    EXPECT_EQ(SaveUpgrader::UpgradeJson(R"({ "GameVersion": {"value": "0.5"} })"),
              R"({"GameVersion":{"value":"0.5"}})");
    EXPECT_THROW(SaveUpgrader::UpgradeJson("{"), Error);
}

TEST_F(JsonMigrationsTest, ASecondUpgradeOnDiskChangesNothing) {
    SaveManager::MainFile().SaveRaw("{}");
    // The returned text and the file must agree, since callers may go on with either.
    std::string upgraded = SaveUpgrader::UpgradeOnDisk();
    EXPECT_EQ(SaveManager::MainFile().LoadRaw(), upgraded);
    EXPECT_EQ(SaveUpgrader::UpgradeOnDisk(), upgraded);
}

} // namespace
} // namespace zt
