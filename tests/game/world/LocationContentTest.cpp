/*
 * Checks the shipped content instead of game logic: locations with their milestones, building
 * zones, staff clothing and zone requirements. The fixture starts the engine with the real
 * configuration, and each test then walks through loaded assets, so new content is covered without
 * a change here. SCOPED_TRACE adds the name of the asset at hand to a failure, since one loop
 * judges many of them.
 */
#include "engine/assets/Assets.h"
#include "game/GameTypes.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/config/ScientistPrototype.h"
#include "game/plant/config/MusclePrototype.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/progression/config/MilestonePrototype.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

// What makes a location whole, judged for every location that the content holds.
class LocationContentTest : public EngineTest {
protected:
    // The options have to be set before StartEngine reads them. GoogleTest constructs the fixture
    // before it calls SetUp, which keeps that order.
    LocationContentTest() {
        _options.registerTypes = RegisterGameTypes;
        _options.loadConfiguration = true;
    }

    void SetUp() override { StartEngine(); }
};

TEST_F(LocationContentTest, EveryLocationHasItsOwnPartsAndTenToSixtyMilestones) {
    auto locations = Assets::LoadByLabel<LocationAsset>("Locations");
    auto milestones = Assets::LoadByLabel<MilestonePrototype>("Milestones");
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_GT(locations.size(), 1u);
    for (const LocationAsset* location : locations) {
        SCOPED_TRACE(location->Name);
        EXPECT_TRUE(location->Logo);
        EXPECT_TRUE(location->VisualsPrefab);
        // The scene is named by text, so a misspelt name would show up only on loading; looking
        // for the file finds it here.
        EXPECT_TRUE(Assets::FindFile("scenes/" + location->SceneAssetName + ".xml"));
        EXPECT_TRUE(location->LabConfig && location->PrestigeSettings);
        EXPECT_TRUE(location->PowerSourcePrototype && location->WorkerSettings);
        // The main location plays the rotation; every other one opens on a tune of its own.
        if (location->ID != 0) EXPECT_TRUE(location->LocationStartingMusicTrack);

        // Add returns false for an index already present, so two milestones of one location can't
        // share an index. The same index in different locations is fine, as the set starts empty
        // for each.
        OrderedSet<int> indices;
        for (const MilestonePrototype* milestone : milestones) {
            // Milestones without a location are counted for none.
            if (milestone->LocationAsset && milestone->LocationAsset->ID == location->ID) {
                EXPECT_TRUE(indices.Add(milestone->Index)) << milestone->UID;
            }
        }
        EXPECT_GE(indices.size(), 10u);
        EXPECT_LE(indices.size(), 60u);
    }
}

// A goal beyond the levels or tiers that an invention has in the milestone's place could never be met, and one beyond
// its tiers fails each time its progress is read.
TEST_F(LocationContentTest, EveryMilestoneOfAnInventionAsksForALevelOrTierThatItHasThere) {
    for (const MilestonePrototype* milestone : Assets::LoadByLabel<MilestonePrototype>("Milestones")) {
        if (!milestone->IsInventionTarget()) continue;
        SCOPED_TRACE(milestone->UID);
        // These two are assertions because the lines after them dereference the result; a failure
        // ends the test at that milestone.
        ASSERT_TRUE(milestone->InventionPrototype);
        const InventionSettingsByLocation* entry =
            milestone->InventionPrototype->GetInventionSettingsByLocation(milestone->LocationAsset.Get());
        ASSERT_TRUE(entry);
        const InventionLocationSettingsAsset& settings = *entry->LocationSettingsAsset;
        // Tiers are counted from 0, so the goal has to stay below their number: with 5 tiers, 4 is
        // the highest. std::ssize keeps the comparison signed.
        if (milestone->GoalType == MilestoneGoalType::InventionFortification &&
            settings.HasPredefinedFortificationTiers)
            EXPECT_LT(milestone->IntGoal, std::ssize(settings.FortificationTiers));
        // A level goal may equal the maximum, unlike a tier. This check doesn't look at the goal
        // type, so it holds for tier goals too.
        if (settings.HasMaxLevel) EXPECT_LE(milestone->IntGoal, settings.MaxLevel);
    }
}

TEST_F(LocationContentTest, EveryZoneOffersKindsOfBuildingsWithLitWindows) {
    for (const LocationAsset* location : Assets::LoadByLabel<LocationAsset>("Locations")) {
        SCOPED_TRACE(location->Name);
        EXPECT_FALSE(location->ConsumerZonesSettings.empty());
        for (const ConsumerZoneSettings& zone : location->ConsumerZonesSettings) {
            SCOPED_TRACE(zone.Name);
            // Starts empty for each zone: a kind may appear once in a zone's starting buildings
            // but return in other zones, and a zone needs at least two kinds.
            OrderedSet<ConsumerType> kinds;
            for (const Ref<ConsumerPrototype>& prototype : zone.StartingAvailablePrototypes) {
                EXPECT_TRUE(kinds.Add(prototype->ConsumerType)) << prototype->UID;
                EXPECT_FALSE(prototype->SpritesConfig.empty()) << prototype->UID;
                // Each size and each of its variations needs both sprites, as a single variation
                // without its light sprite would leave a building that can't be lit.
                for (const ConsumerSpriteConfig& size : prototype->SpritesConfig) {
                    for (const ConsumerVariationConfig& variation : size.ConsumerVariations) {
                        EXPECT_TRUE(variation.GetSpriteSettingsBySpriteType(BuildingSpriteType::BaseSprite))
                            << prototype->UID;
                        EXPECT_TRUE(variation.GetSpriteSettingsBySpriteType(BuildingSpriteType::LightSprite))
                            << prototype->UID;
                    }
                }
            }
            EXPECT_GE(kinds.size(), 2u);
        }
    }
}

// Away from the main location, the staff wear the local clothes until an outfit replaces them.
TEST_F(LocationContentTest, EveryLocationDressesItsStaffInItsOwnClothes) {
    auto locations = Assets::LoadByLabel<LocationAsset>("Locations");
    // Relies on the content holding a location with ID 0, which marks the main one.
    const LocationAsset* main = *FindIf(locations, [](const LocationAsset* location) { return location->ID == 0; });
    std::vector<const ScientistPrototype*> scientists;
    for (Asset* asset : Assets::All()) {
        // Scientists are picked out of all loaded assets by their type, so they need no label to
        // be found.
        if (auto* scientist = dynamic_cast<ScientistPrototype*>(asset)) scientists.push_back(scientist);
    }
    ASSERT_FALSE(scientists.empty());
    for (const LocationAsset* location : locations) {
        if (location == main) continue;
        SCOPED_TRACE(location->Name);
        for (const Ref<MusclePrototype>& muscle : location->WorkerSettings->MusclesProtypes) {
            // Compares with the main location only; two other locations may share a muscle.
            EXPECT_FALSE(Contains(main->WorkerSettings->MusclesProtypes, muscle)) << muscle->UID;
        }
        for (const ScientistPrototype* scientist : scientists) {
            EXPECT_TRUE(AnyOf(scientist->SkinsSettings, [&](const SkinSettings& skin) {
                // A skin tied to an inventory item is an outfit and doesn't count as local
                // clothes. A skin may have no location, so that is tested before its ID is read.
                return !skin.InventoryItem && skin.Location && skin.Location->ID == location->ID;
            })) << scientist->UID;
        }
    }
}

// A zone level that asks for more than its invention can reach could never be bought.
TEST_F(LocationContentTest, EveryZoneRequirementIsReachable) {
    // The outcome of Validate is read from the log, so each location is validated before the log
    // is searched. The text has to be kept in step with the message that Validate writes, because
    // a message that isn't found counts as success.
    for (const LocationAsset* location : Assets::LoadByLabel<LocationAsset>("Locations")) location->Validate();
    EXPECT_FALSE(WasLogged("Invention requirement for invention"));
}

} // namespace
} // namespace zt
