/*
 * Claims, levels, fortifies, resets and reloads inventions and tree nodes, and checks the costs,
 * rewards, boosts and notifications that follow. Most tests run on the small content of
 * EconomyTest, where gadget, kettle and the tree nodes have known numbers, and pass their claims
 * through the registry, which informs the subscribers. FeatureCapTest adds inventions with a level
 * cap. The last tests use the game's own content instead and look for gaps in it.
 */
#include "game/core/ZTTag.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/progression/Ability.h"
#include "game/progression/TreeMilestone.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/progression/config/TreeClaimeablePrototype.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

using InventionsTest = EconomyTest;
using enum UpgradeScope;

// Nothing in the game's own content provides these.
constexpr PlantUpgrades FEATURE = PlantUpgrades::AutoSubscribe;
constexpr BoostAttribute ATTRIBUTE = BoostAttribute::ChristmasMischiefMarkMultiplier;

TEST_F(InventionsTest, CostsFollowTheirRuleAndNeverOverflow) {
    Ref<Invention> gadget = Upgrade("gadget");
    // Each level multiplies the price by 1.15 and the result is shown as a whole number: 100, 115,
    // 132.25 and 152.09.
    for (int expected : {100, 115, 132, 152}) {
        EXPECT_EQ(gadget->GetCost(Town()).Amount, expected);
        gadget->Claim(Town());
    }
    gadget->Claim(Town(), 996);
    // At level 1000 the price is 100 * 1.15^1000, whose logarithm is 2 + 60.7. That is beyond the
    // range of a float, so the calculation has to stay in BigDouble.
    EXPECT_NEAR(BigDouble::Log10(gadget->GetCost(Town()).Amount), 62.7, 0.01);

    Ref<Invention> kettle = Upgrade("kettle");
    EXPECT_EQ(kettle->GetCost(Town()).Amount, 10);
    kettle->Claim(Town(), 8);
    // Eight claims bring the kettle to its last level. There is no next price then, and NaN says
    // so where 0 would look like a free upgrade.
    EXPECT_TRUE(kettle->GetCost(Town()).Amount.IsNaN());
    EXPECT_EQ(kettle->GetReward(Town()), 40);
    EXPECT_FLOAT_EQ(kettle->GetApplianceDistribution(Town(), 9), 0.5);
    EXPECT_EQ(ErrorOf([&] { gadget->GetApplianceBaseLoad(); }), "Invention is not an appliance invention");
}

TEST_F(InventionsTest, OnlyTheFirstClaimCreatesAndLevelsStopAtZero) {
    std::string claims;
    Registry().UpgradeClaimed.Subscribe(this, [&](const UpgradeClaimedEventArgs& claim) {
        claims += Format("{0} {1};", claim.FortifiableChangedType, claim.Level);
    });
    // The first two amounts raise no event, because there is nothing to take away or add yet. The
    // reported level counts from 0, so three claims give 2 and one more gives 3. Taking away nine
    // stops at 0 and does not undo the claim.
    for (int amount : {-2, 0, 3, 1, -9}) Registry().ClaimUpgrade(Upgrade("kettle"), Town(), amount);
    EXPECT_EQ(claims, "Created 2;Upgraded 3;Upgraded 0;");
    Registry().UpgradeClaimed.Unsubscribe(this);
}

TEST_F(InventionsTest, AFeatureIsActiveByScopeAndLocation) {
    const PlantUpgradeData& group = *Registry().GetPlantUpgradeData(FEATURE);
    Registry().ClaimUpgrade(Upgrade("gadget"), Town(), 2);
    // Either covers both a claim in the location and a global one. The gadget was claimed in the
    // town, so it counts there as Local and not at all in the twin.
    EXPECT_TRUE(group.IsActive(Local, Town()) && group.IsActive(Either, Town()));
    EXPECT_FALSE(group.IsActive(Global, Town()) || group.IsActive(Inactive, Town()) || group.IsActive(Either, Twin()));
    EXPECT_EQ(group.GetReward(Global, Town()), 0);

    // Claimed without a location, the skill counts as Global, and its reward joins the gadget's
    // under Either.
    Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("skill"));
    EXPECT_EQ(group.GetReward(Either, Town()), 16);
    EXPECT_EQ(group.GetReward(Either, Town(), 2), 39);
    // The twin excludes the skill, and the festival has no settings for the gadget.
    EXPECT_FALSE(group.IsActive(Global, Twin()));
    EXPECT_EQ(group.GetReward(Local, Festival(), 2), 0);
}

TEST_F(InventionsTest, BoostsScaleWithTheLevelAndRespectTags) {
    int notices = 0;
    UpgradesNotificationService::Instance()->SubscribeToBoostAttribute(ATTRIBUTE, this, [&] { ++notices; });
    Registry().ClaimUpgrade(Upgrade("gadget"), Town(), 3);
    EXPECT_GT(notices, 0);

    auto entries = [](UpgradeScope scope, const InventionsManager::Tags& tags) {
        return Registry().GetBoostSummaryByAttribute(scope, ATTRIBUTE, Town(), tags).BoostEntries;
    };
    // Three claims multiply the boost's value by 3. Without a tag the tagged boost is left out,
    // and with the tag the next line gets that one alone.
    EXPECT_EQ(entries(Either, {}), (std::vector{BoostEntry(1.1f * 3, Operation::Multiply)}));
    EXPECT_EQ(entries(Local, {Assets::Get<ZTTag>("test-tag")}), (std::vector{BoostEntry(21, Operation::Add)}));
    EXPECT_TRUE(entries(Global, {}).empty());
    EXPECT_EQ(Upgrade("gadget")->GetBoostSummariesForLevel(2).at(0).BoostEntries.size(), 6u);
}

TEST_F(InventionsTest, OneUnsubscriptionFromABoostEndsOneSubscription) {
    Ref<UpgradesNotificationService> boosts = UpgradesNotificationService::Instance();
    int notices = 0;
    // The same owner subscribes twice, which gives two separate subscriptions. Each needs its own
    // unsubscription, so code that subscribes again without ending the first is called twice.
    for (int i = 0; i < 2; ++i) boosts->SubscribeToBoostAttribute(ATTRIBUTE, this, [&] { ++notices; });
    boosts->UnsubscribeFromBoostAttribute(ATTRIBUTE, this);
    boosts->NotifyBoostAttributeChanged(ATTRIBUTE);
    EXPECT_EQ(notices, 1);
    boosts->UnsubscribeFromBoostAttribute(ATTRIBUTE, this);
    boosts->NotifyBoostAttributeChanged(ATTRIBUTE);
    EXPECT_EQ(notices, 1);
}

TEST_F(InventionsTest, ARewardNodeBoostsOnlyBeyondItsThreshold) {
    auto boosted = [](UpgradeScope scope) {
        // Applied to a base of 0, the summary yields just what the node adds.
        return Registry()
            .GetBoostSummaryByAttribute(scope, BoostAttribute::ChristmasTamperedGiftsRatio, Town())
            .ApplyBoost(0);
    };
    Locations().GetSavedProperties();
    Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("root"));
    Here().ChangeResource(ZTResourceTypes::ViradizudadoEnvriometer, -50);
    // After a change of -50 the boost is still off, and a further -0.5 turns it on: reaching the
    // threshold is not enough, it has to be passed.
    EXPECT_EQ(boosted(Either), 0);
    Here().ChangeResource(ZTResourceTypes::ViradizudadoEnvriometer, -0.5);
    EXPECT_EQ(boosted(Either), 2);
    // The node was claimed without a location, but its boost depends on a resource of the location
    // and so does not count as Global.
    EXPECT_EQ(boosted(Global), 0);
}

TEST_F(InventionsTest, ARewardTreeIsWalkedAndGrantsItsRewards) {
    auto root = Upgrade<TreeClaimeable>("root");
    auto points = Upgrade<TreeClaimeable>("points");
    auto levels = Upgrade<TreeClaimeable>("levels");
    EXPECT_FALSE(Registry().GetLastClaimedRewardNode(root->Prototype(), root));
    Registry().ClaimUpgrade(root);
    EXPECT_EQ(Registry().GetNextUnclaimedRewardNodes(root->Prototype(), root), (std::vector{points, levels}));

    Registry().ClaimUpgrade(levels);
    // Claiming the node also claims the gadget in the town, as part of the node's reward.
    EXPECT_EQ(Upgrade("gadget")->GetLevel(Town()), 1);
    // The walk goes on from the last claimed node. Nothing follows levels, so the result is empty
    // although points is still unclaimed.
    EXPECT_FALSE(Registry().GetNextUnclaimedRewardNode(root->Prototype(), root));
    Registry().ClaimUpgrade(points);
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 6);
    // The last node is found by its place in the tree and not by the time of the claim, since
    // points was claimed after levels.
    EXPECT_EQ(Registry().GetLastClaimedRewardNode(root->Prototype(), root), levels);
}

TEST_F(InventionsTest, SubscribersAreCalledNewestFirst) {
    std::string calls;
    for (std::string name : {"a", "b"}) {
        // The name is captured by value, as the loop variable is gone by the time the callback
        // runs.
        Registry().SubscribeToUpgrade("gadget", this, [&calls, name] { calls += "uid-" + name + ";"; });
        Registry().SubscribeToPlantUpgrades(FEATURE, this, [&calls, name] { calls += name + ";"; });
    }
    Registry().UpgradeClaimed.Subscribe(this, [&] { calls += "all;"; });
    Registry().ClaimUpgrade(Upgrade("gadget"), Town());
    // Within a group the newest subscriber is called first. The groups have a fixed order of their
    // own: those of the feature, those of the single upgrade, then the general event, although the
    // upgrade's subscribers were added before the feature's.
    EXPECT_EQ(calls, "b;a;uid-b;uid-a;all;");
}

TEST_F(InventionsTest, AffordabilityIsAnnouncedOncePerChange) {
    int notices = 0;
    Registry().SubscribeToUpgrade("skill", this, [&] { ++notices; }, UpgradeSubscriptionEvent::UpgradeAvailable);
    // Other upgrades may be affordable from the start, so the count is compared with this value
    // and not with 0.
    int others = Registry().GetUpgradeableAbilities(&Here());
    Here().ChangeResource(ZTResourceTypes::Nobels, 5000);
    // One more Nobel changes the balance but not what can be bought, so no second notice may
    // follow.
    Here().ChangeResource(ZTResourceTypes::Nobels, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_GT(Registry().GetUpgradeableAbilities(&Here()), others);
    Registry().ResetRecents();
    EXPECT_EQ(Registry().GetUpgradeableAbilities(&Here()), 0);
    // The gain is now 5001 - 2 = 4999, less than the 5000 that brought the first notice. Losing
    // the means to buy is announced like gaining them.
    Game().AttemptPurchase(RequirementType::Nobels, 2);
    EXPECT_EQ(notices, 2);
}

TEST_F(InventionsTest, AFortifiedLevelSurvivesAPrestige) {
    Ref<Invention> kettle = Upgrade("kettle");
    Game().LoadPrestigePoints(11);
    Registry().ClaimUpgrade(kettle, Town(), 4);
    // Four claims are not enough for a fortification. The eight reached by the next claim are.
    EXPECT_FALSE(kettle->IsFortificationPossible(Town()));
    Registry().ClaimUpgrade(kettle, Town(), 4);
    ASSERT_TRUE(kettle->IsFortificationPossible(Town()) && kettle->AttemptFortify(Town()));

    PrestigeResetSettings settings;
    // Only the claims are reset here. The fortified tier stays and holds the kettle at level 4
    // instead of 0.
    settings.ItemsToReset = {ResettableType::Inventions};
    Registry().PrestigeReset(Town(), &settings);
    EXPECT_EQ(kettle->GetLevel(Town()), 4);
    EXPECT_TRUE(kettle->AttemptFortify(Town()));
    EXPECT_FALSE(kettle->AttemptFortify(Town()));
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 0);

    // With the fortifications reset as well, nothing protects the level any longer and the claim
    // itself disappears.
    settings.ItemsToReset.push_back(ResettableType::Fortifiable);
    Registry().PrestigeReset(Town(), &settings);
    EXPECT_FALSE(kettle->IsClaimed(Town()));

    FortificationCostItem plain = Upgrade("gadget")->GetFortificationCost(Town());
    // The cost is printed in the short number form, so 1K stands for 1000.
    EXPECT_EQ(Format("{0} {1} {2}", plain.Level, plain.Cost, plain.CostType), "0 1K Prestige");
}

TEST_F(InventionsTest, LoadingReplacesEveryClaimAndSkipsUnknownOnes) {
    Registry().ClaimUpgrade(Upgrade("kettle"), Town());
    Upgrade("kettle")->SetFortificationForLocation(0, 0);
    Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("skill"));
    // The maps lead from a location's id to the level there. The first invention has no
    // counterpart in the content and must be dropped without stopping the load of the second.
    Registry().Load({std::make_shared<Invention>("gone", OrderedMap<int, int>{{0, 1}}),
                     std::make_shared<Invention>("gadget", OrderedMap<int, int>{{TWIN_ID, 4}})});

    // A tier of -1 means that nothing is fortified. Tier 0 was set above, so the load must clear
    // fortifications together with the claims.
    EXPECT_EQ(Upgrade("kettle")->GetFortifiedTier(Town()), -1);
    ASSERT_EQ(Registry().GetInventionsToSave().size(), 1u);
    // The restart sends the loaded state through the save file, which shows that the remaining
    // claim is written and read again.
    Restart();
    EXPECT_EQ(Upgrade("gadget")->GetLevel(Twin()), 4);
}

// Two capped research inventions of one feature, each sold in one location only.
class FeatureCapTest : public EconomyTest {
    // The assets must be loaded before the boot, so that the registry finds the labelled ones when
    // it gathers its inventions. Type, sprite and feature stand outside the items because both
    // share them.
    void BeforeBoot() override {
        EconomyTest::BeforeBoot();
        Assets::LoadText(R"({ "$labels": ["Inventions"], "$type": "ResearchInvention", "MenuSprite": "icons/flask",
          "PlantUpgrade": "MidDistanceTransmission", "$items": [
          { "$id": "test-dynamo", "UID": "dynamo",
            "InventionSettingsByLocations": [{ "LocationAsset": "crank-town", "LocationSettingsAsset": "test-capped" }] },
          { "$id": "test-pylon", "UID": "pylon",
            "InventionSettingsByLocations": [{ "LocationAsset": "test-twin", "LocationSettingsAsset": "test-capped" }] }
        ] })");
        // Sold nowhere, so that only the test looks it up.
        Assets::LoadText(R"({ "$type": "ResearchInvention", "$id": "test-twice", "UID": "twice",
          "InventionSettingsByLocations": [{ "LocationAsset": "crank-town", "LocationSettingsAsset": "test-capped" },
                                           { "LocationAsset": "crank-town", "LocationSettingsAsset": "test-endless" }] })");
    }
};

TEST_F(FeatureCapTest, AFeatureIsAtItsMaximumWhenEveryInventionOfTheLocationIs) {
    const PlantUpgradeData& group = *Registry().GetPlantUpgradeData(PlantUpgrades::MidDistanceTransmission);
    // The cap is eight claims, so seven leave the feature one short of its maximum.
    Registry().ClaimUpgrade(Upgrade("dynamo"), Town(), 7);
    EXPECT_FALSE(group.IsMaxLevel(Either, Town()));
    Registry().ClaimUpgrade(Upgrade("dynamo"), Town());
    EXPECT_TRUE(group.IsMaxLevel(Either, Town()) && group.IsMaxLevel(Local, Town()));
    // The twin has only the pylon, which is still unclaimed there.
    EXPECT_FALSE(group.IsMaxLevel(Either, Twin()));
    Registry().ClaimUpgrade(Upgrade("pylon"), Twin(), 8);
    EXPECT_TRUE(group.IsMaxLevel(Either, Twin()));
}

TEST_F(FeatureCapTest, TwoSettingsForOneLocationAreAnError) {
    auto twice = Assets::Get<InventionPrototype>("test-twice");
    // The doubled settings belong to crank-town, whose id is 0, but the question is about the
    // twin. The check therefore covers the whole list and not just the location asked for.
    EXPECT_EQ(ErrorOf([&] { twice->GetInventionSettingsByLocation(Twin()); }), "twice has two settings for location 0");
}

using EconomyContentTest = GameTest;

TEST_F(EconomyContentTest, EveryInventionIsPricedAndFortifiableAtEveryLevel) {
    for (Ref<InventionPrototype> invention : Assets::LoadByLabel<InventionPrototype>("Inventions")) {
        // Adds the invention's id to the failures below, which would not tell otherwise which
        // asset is at fault.
        SCOPED_TRACE(invention->UID);
        EXPECT_TRUE(invention->MenuSprite);
        for (const InventionSettingsByLocation& entry : invention->InventionSettingsByLocations) {
            const InventionLocationSettingsAsset& settings = *entry.LocationSettingsAsset;
            if (!settings.IsExponentCostType()) {
                // Prices from a list need an end, and the list must hold an entry for each level
                // from 0 to the maximum: a maximum of 8 takes at least 9 prices.
                EXPECT_TRUE(settings.HasMaxLevel && std::ssize(settings.CostList) > settings.MaxLevel);
            }
            if (!settings.HasMaxLevel) continue;
            // This has to stop the test, because the next line reads the last tier, and back() on
            // an empty list is undefined.
            ASSERT_TRUE(settings.HasPredefinedFortificationTiers && !settings.FortificationTiers.empty());
            // A tier above the maximum level could never be reached.
            EXPECT_LE(settings.FortificationTiers.back().Level, settings.MaxLevel);
        }
    }
    for (Ref<LocationAsset> location : LocationsManager::Instance()->GetAllActiveLocationAssets()) location->Validate();
    // The complaint about an invention's requirement goes to the log, so a run without an
    // exception is not enough to show that the locations are in order.
    EXPECT_FALSE(WasLogged("Invention requirement for invention"));
}

TEST_F(EconomyContentTest, EveryFeatureThatTheGameReadsHasAProvider) {
    using enum PlantUpgrades;
    // The list is kept by hand. A feature that the game starts to read has to be added here, or
    // content without a provider for it will go unnoticed.
    for (PlantUpgrades feature : {CrankJuiceCapacityExtension,
                                  CrankJuiceCapacityMultiplier,
                                  CrankFloorExtension,
                                  AutoCrankJuiceBuyer,
                                  VialExtension,
                                  CapacityBoost,
                                  ResearchPowerExtension,
                                  FillBoost,
                                  ProductsResearch,
                                  AutoVialCollector,
                                  AutoVialCollectorGrease,
                                  TreePowerAbilities,
                                  TreeCityAbilities,
                                  UpgradeableNeighborhoods1,
                                  UpgradeableMuscles,
                                  MusclesTier3,
                                  UpgradeableScientists,
                                  ScientistsTier3,
                                  IlvarVarnock,
                                  DovrinMorvik,
                                  MariskLysandel,
                                  Gramophone,
                                  Trivia,
                                  LocationMilestones,
                                  Prestige,
                                  CommercialConsumers,
                                  IndustrialConsumers,
                                  FortifyResearchUpgrades,
                                  LocalTravel,
                                  Crafting}) {
        EXPECT_TRUE(InventionsManager::Instance()->GetPlantUpgradeData(feature)) << EnumName(feature);
    }
}

} // namespace
} // namespace zt
