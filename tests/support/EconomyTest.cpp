/*
 * Supplies the economy tests with content of their own and a way to move between locations. The
 * three texts are loaded at every launch, before the first scene, and refer to each other and to
 * the shipped content by id. Because their numbers are fixed here, tests can expect exact results,
 * so a change to one of them can break tests elsewhere.
 */
#include "support/EconomyTest.h"

namespace zt {
namespace {

// The festival and the works build on the twin, which builds on the shipped town, so a change to
// the twin reaches both unless they set the field themselves. The twin's ID must stay equal to
// `TWIN_ID` in the header. The capped settings list eight costs for a `MaxLevel` of 7, and their
// last fortification tier lies at that level.
constexpr char PLACES[] = R"([
  { "$type": "PrestigeResetSettings", "$id": "test-prestige", "ItemsToReset": "Resources Inventions Turbines Muscles" },
  { "$type": "LocationAsset", "$id": "test-twin", "$base": "crank-town", "$labels": ["Locations"], "ID": 70, "Index": 70,
    "Name": "Twin", "PrestigeSettings": "test-prestige", "TalentPointsToEarningsRatio": 0.5,
    "UpgradeOverrideSettings": { "PlantUpgradesToExclude": "AutoSubscribe" } },
  { "$type": "LocationAsset", "$id": "test-festival", "$base": "test-twin", "$labels": ["Locations"], "ID": 1, "Index": 71,
    "Name": "Festival", "IsEvent": true, "EventDaysSpan": 2, "CooldownDays": 3, "PlayCap": 3, "StartingFuel": 4 },
  { "$type": "LocationAsset", "$id": "test-works", "$base": "test-twin", "ID": 69, "Index": 69, "HasFactory": true,
    "LocationsInjectables": [{ "TypeReference": "Assets.Scripts.Lab.FactoryManager",
                               "InjectableSettings": "factory-viradizudado" }] },
  { "$type": "ZTTag", "$id": "test-tag" },
  { "$type": "InventionLocationSettingsAsset", "$id": "test-endless", "InitialCost": 100, "CostPowerBase": 1.15,
    "BenefitPerLevel": 3 },
  { "$type": "InventionLocationSettingsAsset", "$id": "test-capped", "CostCalculationType": "List",
    "CostList": [10.9, 20, 30, 40, 50, 60, 70, 80], "BenefitPerLevel": 5, "HasMaxLevel": true, "MaxLevel": 7,
    "HasPredefinedFortificationTiers": true, "FortificationTiers": [{ "Level": 4, "Cost": 2 }, { "Level": 7, "Cost": 9 }] }
])";

// Fields outside `$items` are shared by the items, and an item may replace them, as the press and
// the kettle do with `$type`. The kettle uses the same capped settings in three locations, while
// the press exists only in the works.
constexpr char INVENTIONS[] =
    R"({ "$labels": ["Inventions"], "$type": "ResearchInvention", "MenuSprite": "icons/flask", "$items": [
  { "$id": "test-gadget", "UID": "gadget", "Name": "Gadget", "PlantUpgrade": "AutoSubscribe",
    "Boosts": [{ "BoostAttribute": "ChristmasMischiefMarkMultiplier", "BoostOperation": "Multiply", "BaseFloatAmount": 1.1 },
               { "BoostAttribute": "ChristmasMischiefMarkMultiplier", "BaseFloatAmount": 7, "TargetTags": ["test-tag"] }],
    "InventionSettingsByLocations": [{ "LocationAsset": "crank-town", "LocationSettingsAsset": "test-endless" },
                                     { "LocationAsset": "test-twin", "LocationSettingsAsset": "test-endless" }] },
  { "$id": "test-press", "$type": "ApplianceInventionPrototype", "InventionType": "Factory", "UID": "press",
    "Load": 50, "LoadIncreaseBaseFactor": 1,
    "InventionSettingsByLocations": [{ "LocationAsset": "test-works", "LocationSettingsAsset": "test-endless" }] },
  { "$id": "test-kettle", "$type": "ApplianceInventionPrototype", "UID": "kettle", "Name": "Kettle", "Load": 1000,
    "InventionSettingsByLocations": [{ "LocationAsset": "crank-town", "LocationSettingsAsset": "test-capped" },
                                     { "LocationAsset": "test-twin", "LocationSettingsAsset": "test-capped" },
                                     { "LocationAsset": "test-festival", "LocationSettingsAsset": "test-capped" }] }
] })";

// The root names its children before they are defined, and they name it as their parent; both
// directions have to be kept in step. The skill has no parent and sets its own type, upgrade and
// resource in place of the shared ones.
constexpr char NODES[] = R"({ "$labels": ["AbilityTrees"], "$type": "TreeMilestonePrototype", "Sprite": "icons/star",
  "Parents": [], "UpgradeType": "OtherRewards", "ResourceType": "ViradizudadoEnvriometer", "$items": [
  { "$id": "test-skill", "$type": "AbilityPrototype", "UID": "skill", "Name": "Skill", "UpgradeType": "AutoSubscribe",
    "BenefitPerLevel": 10, "ResourceType": "Nobels", "InitialCost": 5000, "CostPowerBase": 2 },
  { "$id": "test-root", "UID": "root", "InitialCost": -50, "RewardType": "Boost",
    "Boosts": [{ "BoostAttribute": "ChristmasTamperedGiftsRatio", "BaseFloatAmount": 2 }],
    "ChildrenConnections": [{ "ConnectedTo": "test-points" }, { "ConnectedTo": "test-levels" }] },
  { "$id": "test-points", "UID": "points", "Parents": ["test-root"], "InitialCost": -80, "RewardType": "PrestigePoints",
    "RewardAmount": 6 },
  { "$id": "test-levels", "UID": "levels", "Parents": ["test-root"], "InitialCost": -90, "RewardType": "PlantUpgrade",
    "LocalResearchInvention": "test-gadget", "RewardAmount": 2.9 }
] })";

} // namespace

void EconomyTest::BeforeBoot() {
    for (const char* content : {PLACES, INVENTIONS, NODES}) Assets::LoadText(content);
}

// A failed assertion returns from this method only, so the calling test goes on unless it checks
// for the failure itself.
void EconomyTest::Enter(LocationAsset* location) {
    Routine loading = Locations().StartRoutine(Locations().StartOrLoadLocationCoroutine(location));
    // The load advances only while frames run, and gets the default 30 seconds of engine time.
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    ASSERT_EQ(Here().ID(), location->ID);
    RunFrames(2);
}

} // namespace zt
