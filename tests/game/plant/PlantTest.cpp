/*
 * Prepares the small economy that the plant tests calculate with, and the helpers that build it up
 * during a test. BeforeBoot runs before the game starts and replaces prices, capacities and muscle
 * figures with round numbers, so a change there shifts expected values in many tests. Claim,
 * BuildTurbines and Hire then bring the plant to the wanted state through the game's own managers,
 * and TextOf reads back what the player would see.
 */
#include "PlantTest.h"

#include "game/core/GameFeatures.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

namespace {

// One shared set of steps serves both inventions in both locations. The buyer takes everything
// from the floors and replaces only its UID and the upgrade it grants.
constexpr char INVENTIONS[] = R"([
  { "$type": "InventionLocationSettingsAsset", "$id": "test-step", "InitialCost": 1, "CostPowerBase": 2, "BenefitPerLevel": 1 },
  { "$type": "ResearchInvention", "$labels": ["Inventions"], "$id": "test-floors", "UID": "floors", "Name": "Floors",
    "MenuSprite": "icons/flask", "PlantUpgrade": "CrankFloorExtension",
    "InventionSettingsByLocations": [{ "LocationAsset": "crank-town", "LocationSettingsAsset": "test-step" },
                                     { "LocationAsset": "test-twin", "LocationSettingsAsset": "test-step" }] },
  { "$type": "ResearchInvention", "$labels": ["Inventions"], "$id": "test-buyer", "$base": "test-floors", "UID": "buyer",
    "PlantUpgrade": "AutoCrankJuiceBuyer" }
])";

// The fields above the item list apply to each node. The pool's benefit of 3 is the number of
// shared auto buyers the juice tests count on.
constexpr char NODES[] = R"({ "$labels": ["AbilityTrees"], "$type": "AbilityPrototype", "Sprite": "icons/star",
  "Parents": [], "Name": "Node", "ResourceType": "Nobels", "InitialCost": 5000, "CostPowerBase": 2, "$items": [
  { "$id": "test-pool", "UID": "pool", "UpgradeType": "AutoCrankJuiceBuyer", "BenefitPerLevel": 3 },
  { "$id": "test-training", "UID": "training", "UpgradeType": "UpgradeableMuscles" },
  { "$id": "test-mastery", "UID": "mastery", "UpgradeType": "MusclesTier3" }
] })";

} // namespace

void PlantTest::BeforeBoot() {
    // The base class goes first, because the lines below change settings of locations that must
    // already be there.
    EconomyTest::BeforeBoot();
    Assets::LoadText(INVENTIONS);
    Assets::LoadText(NODES);
    Town()->PrestigeSettings = Twin()->PrestigeSettings;
    Town()->StartingFuel = 0;

    CrankSettings& plant = *Town()->PowerSourcePrototype.As<CrankSettings>();
    // Five equal slots. The factor applies from the first level on, so that level costs 10 * 1.1 =
    // 11.
    plant.ElementProperties.assign(5, {.BaseIncome = 1,
                                       .StartingCost = 10,
                                       .CostMultFactor = 1.1f,
                                       .MuscleCost = 100,
                                       .BaseMuscleUpgradeCost = 3,
                                       .MuscleUpgradeCostExpBase = 1.5f});
    plant.JuiceBottleStartingPrice = 10;
    plant.JuiceStartingCapacity = 6;

    MusclesConfig& muscles = *Town()->WorkerSettings;
    muscles.MaxLevel = 12;
    muscles.LevelsPerTier = 5;
    // Endurance is used up at one a second, so a fresh muscle lasts 20 seconds and drinks three
    // bottles a minute.
    muscles.BaseEndurance = 20;
    muscles.BaseEnduranceMultiplier = 0.1f;
    muscles.EnduranceUpgradeMultiplier = 2;
    muscles.BaseSpinBoost = 1.5f;
    muscles.SpinBoostLevelMultiplier = 0.25f;
}

CrankTurbine& PlantTest::Turbine(int index) {
    // Compares the slot's Index and not the position in the list, and throws if that slot has no
    // active turbine.
    auto* turbine = FindIf(Plant().ActiveTurbines, [&](const auto& candidate) { return candidate->Index == index; });
    if (!turbine) throw Error(Format("no turbine in slot {0}", index));
    return *turbine->As<CrankTurbine>();
}

IWorker& PlantTest::Hire(int index) {
    Game().GameFeatures->UnlockCrankMuscle();
    Ref<IWorker> muscle = Workers().HireWorker(Here().LocationAsset, &Turbine(index));
    // Hiring and setting the muscle on the turbine are two steps, and both are needed before it
    // drives the crank. The returned reference does not keep the muscle alive, so a test that
    // reloads the staff must look it up again.
    Turbine(index).SetMuscle(muscle);
    return *muscle;
}

void PlantTest::Claim(const std::string& uid, int levels) {
    // Tree nodes are tried first and claimed once, whatever levels says. An invention is claimed
    // for the current location only, so the same call after entering another one gives a separate
    // grant.
    if (Ref<TreeClaimeable> node = Upgrade<TreeClaimeable>(uid)) return Registry().ClaimUpgrade(node);
    Registry().ClaimUpgrade(Upgrade(uid), Here().LocationAsset, levels);
}

void PlantTest::BuildTurbines(int count) {
    // A level adds one floor, so with MaxTurbines at 1 a count of 3 claims two levels. The locked
    // turbines appear only after a moment of play.
    Claim("floors", count - Plant().MaxTurbines.Value());
    RunSeconds(0.1);
    while (!Plant().LockedTurbines.empty()) {
        // Each turbine is paid for just before it is unlocked. Unlocking takes it off the list,
        // which is what ends the loop.
        Here().IncreaseMoney(10);
        Plant().LockedTurbines.front()->Unlock();
    }
    RunFrames();
}

std::string PlantTest::TextOf(Component& holder, std::string_view path) {
    return holder.GetObject().Find(path)->GetComponent<Label>()->PlainText();
}

} // namespace zt
