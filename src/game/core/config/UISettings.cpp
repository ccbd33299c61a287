/*
 * Lists the fields of the interface settings and finds entries by their enum key. Each getter
 * hands a list, the key's member and the wanted value to a shared search: FindEntry gives null for
 * a missing key, while RequireEntry, used for inventory types, throws. Both throw for a doubled
 * key. The results point into the settings' own lists and must not outlive a change to them.
 */
#include "game/core/config/UISettings.h"

#include "game/city/ConsumerType.h"
#include "game/core/config/SettingsLookup.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/RequirementType.h"
#include "game/inventory/InventoryItemType.h"
#include "game/progression/FortificationCategories.h"
#include "game/progression/MilestoneGoalType.h"
#include "game/progression/TriviaCategory.h"

namespace zt {

void CostUISettings::Describe(Fields& fields) { FIELDS(CostType, Sprite); }
void RewardUISettings::Describe(Fields& fields) { FIELDS(RewardType, Sprite); }
void ConsumersUISettings::Describe(Fields& fields) { FIELDS(ConsumerTypeSettings); }
void ConsumerRewardUISettings::Describe(Fields& fields) { FIELDS(ConsumerRewardType, MenuIcon, Description); }
void MilestoneGoalUISettings::Describe(Fields& fields) { FIELDS(MilestoneGoalType, Sprite); }
void InventoryTypeUISettings::Describe(Fields& fields) { FIELDS(InventoryItemType, UnequippedSlotIcon); }
void InventoryUISettings::Describe(Fields& fields) { FIELDS(InventoryTypeSettings); }
void TriviaUISettings::Describe(Fields& fields) { FIELDS(TriviaCategory, Name); }

void FortificationCategorySettings::Describe(Fields& fields) {
    FIELDS(Category, OnSprite, OffSprite, CategoryMenuViewPrefab);
}

void FortificationUISettings::Describe(Fields& fields) {
    FIELDS(ToggleBackgroundOnSprite, ToggleBackgroundOffSprite, CategoriesSettings);
}

void ConsumerTypeUISettings::Describe(Fields& fields) {
    FIELDS(ConsumerType, TinySprite, ToggleIconOnSprite, ToggleIconOffSprite, ToggleButtonBackgrounOnSprite);
}

void UISettings::Describe(Fields& fields) {
    FIELDS(GlobalMenuPrefabsToInstantiate, SliderInProgressColor, SliderCompleteColor, TransparentSprite,
           YellowPowerSprite);
    // The private lists are described here too; other classes can reach them only through the
    // getters.
    FIELDS(_costUISettings, _rewardUISettings, FortificationSettings, ConsumerUISettings,
           ConsumerRewardUISettingsArray);
    FIELDS(MilestoneGoalUISettingsArray, InventoryUISettingsArray, StatsSettings, _triviaSettings);
}

// Null means that the category has no entry, so callers must check before they read the sprites or
// the prefab.
const FortificationCategorySettings* FortificationUISettings::GetFortificationCategorySpriteSettings(
    FortificationCategories category) const {
    return FindEntry(CategoriesSettings, &FortificationCategorySettings::Category, category);
}

const InventoryTypeUISettings& InventoryUISettings::GetInventoryTypeUISettings(InventoryItemType itemType) const {
    // The member pointer names the field InventoryItemType, not the enum of the same name. Field
    // and argument must have the same type, or the template's Key cannot be deduced.
    return RequireEntry(InventoryTypeSettings, &InventoryTypeUISettings::InventoryItemType, itemType);
}

const CostUISettings* UISettings::GetCostUIsettings(RequirementType costType) const {
    // FindEntry walks the list twice, once to count matches and once to find the entry, so it
    // suits short lists.
    return FindEntry(_costUISettings, &CostUISettings::CostType, costType);
}

const RewardUISettings* UISettings::GetRewardUIsettings(RewardType rewardType) const {
    // With entries for A and B, asking for C gives null. With A listed twice, asking for A throws,
    // while asking for B still works.
    return FindEntry(_rewardUISettings, &RewardUISettings::RewardType, rewardType);
}

const ConsumerTypeUISettings* UISettings::GetConsumerTypeUISettings(ConsumerType consumerType) const {
    // The list sits one level down, inside the ConsumerUISettings record.
    return FindEntry(ConsumerUISettings.ConsumerTypeSettings, &ConsumerTypeUISettings::ConsumerType, consumerType);
}

const ConsumerRewardUISettings* UISettings::GetConsumerRewardUISettings(ConsumerRewardType rewardType) const {
    // Keyed by ConsumerRewardType, which is a separate enum from the RewardType of
    // GetRewardUIsettings and has its own list.
    return FindEntry(ConsumerRewardUISettingsArray, &ConsumerRewardUISettings::ConsumerRewardType, rewardType);
}

const MilestoneGoalUISettings* UISettings::GetMilestoneGoalUISettingsByGoalType(MilestoneGoalType goalType) const {
    return FindEntry(MilestoneGoalUISettingsArray, &MilestoneGoalUISettings::MilestoneGoalType, goalType);
}

const TriviaUISettings* UISettings::GetTriviaUISettings(TriviaCategory category) const {
    return FindEntry(_triviaSettings, &TriviaUISettings::TriviaCategory, category);
}

} // namespace zt
