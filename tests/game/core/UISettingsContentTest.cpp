/*
 * Goes through the values of the game's enums and checks that the shipped UI settings hold an
 * entry with an icon, or at least an entry, for each value that can be shown. The fixture
 * registers the game's types and loads the configuration, without which the settings asset could
 * not be read. Shown supplies the values and leaves out the placeholders named by the caller, so a
 * newly added enum value is covered without touching the loops.
 */
#include "game/GameTypes.h"
#include "game/city/ConsumerType.h"
#include "game/core/config/UISettings.h"
#include "game/economy/Boost.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/RequirementType.h"
#include "game/economy/ZTResourceTypes.h"
#include "game/inventory/InventoryItemType.h"
#include "game/progression/MilestoneGoalType.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

class UISettingsContentTest : public EngineTest {
protected:
    UISettingsContentTest() {
        _options.registerTypes = RegisterGameTypes;
        _options.loadConfiguration = true;
    }

    // Every value but the placeholders that nothing shows.
    template <class E>
    static std::vector<E> Shown(std::initializer_list<E> placeholders = {}) {
        std::vector<E> values;
        for (E value : EnumValues<E>()) {
            if (!Contains(placeholders, value)) values.push_back(value);
        }
        return values;
    }
};

// A value without its entry shows no icon, or stops a menu with a missing-key error.
TEST_F(UISettingsContentTest, EveryShownValueHasItsEntryAndIcon) {
    const UISettings& settings = *Assets::Get<UISettings>("ui-settings");
    for (RequirementType cost : Shown({RequirementType::NA, RequirementType::ZTResource})) {
        // This lookup and the four after it return a pointer, so the entry is tested before its
        // icon is read. A failed expectation does not end the loop, and a single run names each
        // gap.
        const CostUISettings* entry = settings.GetCostUIsettings(cost);
        EXPECT_TRUE(entry && entry->Sprite) << EnumName(cost);
    }
    for (RewardType reward : Shown({RewardType::NA})) {
        const RewardUISettings* entry = settings.GetRewardUIsettings(reward);
        EXPECT_TRUE(entry && entry->Sprite) << EnumName(reward);
    }
    for (ConsumerType consumer : Shown({ConsumerType::NotSet})) {
        const ConsumerTypeUISettings* entry = settings.GetConsumerTypeUISettings(consumer);
        EXPECT_TRUE(entry && entry->TinySprite) << EnumName(consumer);
    }
    for (ConsumerRewardType reward : Shown({ConsumerRewardType::None})) {
        const ConsumerRewardUISettings* entry = settings.GetConsumerRewardUISettings(reward);
        EXPECT_TRUE(entry && entry->MenuIcon) << EnumName(reward);
    }
    for (MilestoneGoalType goal : Shown<MilestoneGoalType>()) {
        const MilestoneGoalUISettings* entry = settings.GetMilestoneGoalUISettingsByGoalType(goal);
        EXPECT_TRUE(entry && entry->Sprite) << EnumName(goal);
    }
    for (InventoryItemType item : Shown<InventoryItemType>()) {
        // From here on a missing entry is reported by an exception, which the macro turns into a
        // failure for this value instead of an end to the test.
        EXPECT_NO_THROW(settings.InventoryUISettingsArray.GetInventoryTypeUISettings(item)) << EnumName(item);
    }
    for (Operation operation : Shown<Operation>()) {
        EXPECT_NO_THROW(settings.StatsSettings.GetStatOperationSettings(operation)) << EnumName(operation);
    }
    for (BoostAttribute attribute : Shown({BoostAttribute::None})) {
        // The inner check catches an entry without an icon, the outer one a lookup that throws.
        EXPECT_NO_THROW(EXPECT_TRUE(settings.StatsSettings.GetBoostUISettings(attribute).SmallIcon))
            << EnumName(attribute);
    }
    for (ZTResourceTypes resource : Shown({ZTResourceTypes::NA})) {
        // With no attribute set, the boost is looked up by its resource.
        Boost boost{resource, BoostAttribute::None, Operation::Multiply, 2};
        EXPECT_NO_THROW(EXPECT_TRUE(settings.StatsSettings.GetBoostUISettings(boost).SmallIcon)) << EnumName(resource);
    }
}

} // namespace
} // namespace zt
