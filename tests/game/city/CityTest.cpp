/*
 * Sets up the town that the city tests share, with numbers simple enough to work out by hand.
 * BeforeBoot loads the consumers and tree nodes below as asset text, then rewrites the zones of
 * the ordinary town, the festival town and the tower before the game starts. The helpers then add
 * buildings and claim upgrades directly, without going through a purchase.
 */
#include "CityTest.h"

#include "game/city/config/ZoneSettingsAsset.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/progression/TreeClaimeable.h"

namespace zt {
namespace {

// The price is BaseCost * CostPower^n for n buildings of the kind in the zone: huts cost 100, 150,
// 225. FirstFree makes the first stall 0, and the second costs 40 * 2 = 80. The forge has no cost
// settings and is free. The generator's boost has no amount, because BuildGenerator fills it in.
constexpr char CONSUMERS[] = R"({ "$type": "ConsumerPrototype", "$labels": ["ConsumerPrototypes"], "$items": [
  { "$id": "test-hut", "$base": "consumer-house", "UID": "hut", "Name": "Hut", "BaseLoad": 100,
    "CostSettings": [{ "BaseCost": 100, "CostPower": 1.5 }] },
  { "$id": "test-stall", "$base": "consumer-shop", "UID": "stall", "Name": "Stall", "BaseLoad": 10,
    "CostSettings": [{ "BaseCost": 40, "CostPower": 2, "FirstFree": true }],
    "Boosts": [{ "BoostAttribute": "ProductsPowerDemand", "BaseFloatAmount": 0.25 }] },
  { "$id": "test-forge", "$base": "consumer-workshop", "UID": "forge", "BaseLoad": 0, "CostSettings": [],
    "Boosts": [{ "BoostAttribute": "SpinBoost", "BaseFloatAmount": 2 },
               { "BoostedResourceTarget": "Research", "BaseFloatAmount": 3 }],
    "OneTimeBoosts": [{ "BoostedResourceTarget": "Research", "BaseFloatAmount": 7 }] },
  { "$id": "test-generator", "UID": "generator", "ConsumerType": "WindTurbine", "BaseLoad": 0,
    "Boosts": [{ "BoostAttribute": "PassiveBasePower" }] },
  { "$id": "test-storey", "UID": "storey", "PerspectiveType": "Tower", "BaseLoad": 20,
    "SpritesConfig": [{ "ConsumerVariations": [{ "SpritesByType": [{ "Sprite": "city/tower/flat_clay" }] }] }] }
] })";

// The members take the keys written on the list, so they state only their ids and the upgrade they
// stand for.
constexpr char NODES[] = R"({ "$labels": ["AbilityTrees"], "$type": "AbilityPrototype", "Sprite": "icons/star",
  "Parents": [], "Name": "Node", "ResourceType": "Nobels", "InitialCost": 5000, "CostPowerBase": 2, "$items": [
  { "$id": "test-zoning", "UID": "zoning", "UpgradeType": "UpgradeableNeighborhoods1" },
  { "$id": "test-shops", "UID": "shops", "UpgradeType": "CommercialConsumers" }
] })";

} // namespace

CityTest::CityTest() { _options.extraAssetFolders.push_back("tests/game/city/assets"); }

void CityTest::BeforeBoot() {
    EconomyTest::BeforeBoot();
    // Both texts must be loaded before the zones are filled in, because Kind looks their ids up.
    Assets::LoadText(CONSUMERS);
    Assets::LoadText(NODES);
    Assets::Get<ConsumerPrototype>("consumer-town-hall")->BaseLoad = 50;

    for (ConsumerZoneSettings& zone : Town()->ConsumerZonesSettings) {
        // With no name of its own a zone is shown by its number, as in "Zone 1", which the menu
        // tests expect.
        zone.Name.clear();
        zone.BaseCost = 1000;
        zone.BaseCostType = RequirementType::Coin;
        zone.StartingAvailablePrototypes = {Kind("hut"), Kind("stall"), Kind("forge")};
        // One entry means one possible upgrade, which asks for the kettle and costs 500.
        zone.RequiredInventionsPerLevel = {{{{Assets::Get<InventionPrototype>("test-kettle"), 0}}, 500}};
    }
    // The third zone has forges only, and opens at any earning rate.
    ConsumerZoneSettings& market = Town()->ConsumerZonesSettings[2];
    market.BaseCost = 0;
    market.BaseCostType = RequirementType::LocationEarningRate;
    market.StartingAvailablePrototypes = {Kind("forge")};
    // Assigned after the third zone has been changed, so the festival town has the same forge-only
    // zone.
    Festival()->ConsumerZonesSettings = Town()->ConsumerZonesSettings;

    LocationAsset& tower = *Twin();
    tower.SceneAssetName = "TestTower";
    tower.ConsumerPerspectiveType = ConsumerPerspectiveType::Tower;
    tower.ConsumerZonePrefab = Prefab::FromText("city/TowerZone");
    tower.ZoneSettingsAsset = Assets::Get<ZoneSettingsAsset>("tower-scaffolds");
    tower.ConsumerZonesSettings.clear();
    for (int storeys : {3, 2, 4}) {
        ConsumerZoneSettings& zone = tower.ConsumerZonesSettings.emplace_back();
        // The new zone is already counted in size(), so the ids come out as 0, 1 and 2, and only
        // id 0 starts unlocked.
        zone.ID = static_cast<int>(tower.ConsumerZonesSettings.size()) - 1;
        zone.StartsUnlocked = zone.ID == 0;
        zone.MaxDynamicConsumers = storeys;
        zone.StartingAvailablePrototypes = {Kind("storey")};
    }
}

void CityTest::Build(const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) City().AddConsumer(Kind(kind));
    // Works out the next offer again with no kind chosen, so a test starts from the default
    // choice.
    City().SetNextConsumerData(nullptr, nullptr);
}

void CityTest::BuildGenerator(float watts) {
    // Set on the shared prototype before building, and so common to all generators in the town.
    Kind("generator")->Boosts[0].BaseFloatAmount = watts;
    Build("generator");
    RunFrames(3);
}

void CityTest::Claim(const std::string& uid) {
    // Tree nodes are tried first and are claimed without a place. Other upgrades, such as the
    // kettle, are claimed for the current location.
    if (Ref<TreeClaimeable> node = Upgrade<TreeClaimeable>(uid)) return Registry().ClaimUpgrade(node);
    Registry().ClaimUpgrade(Upgrade(uid), Here().LocationAsset);
}

} // namespace zt
