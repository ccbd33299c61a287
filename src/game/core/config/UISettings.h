/*
 * Holds the interface's presentation data as lists of small records, each joining an enum key to
 * its icons, texts or prefab. UISettings owns these lists; its own getters search one by key and
 * return a pointer into it, or null. Fortification, inventory and stat entries are looked up on
 * their nested records instead, where the inventory and stat getters throw for a missing key. The
 * boost display methods return a StatDisplayData by value rather than a pointer to an entry.
 */
#pragma once

#include "game/core/RewardDescriptionSettings.h"
#include "game/core/RewardType.h"
#include "game/core/config/StatsUISettings.h"

namespace zt {

// Only declared here, so code that names one of their enumerators must include that enum's own
// header.
enum class ConsumerRewardType;
enum class ConsumerType;
enum class FortificationCategories;
enum class InventoryItemType;
enum class MilestoneGoalType;
enum class RequirementType;
enum class TriviaCategory;

struct CostUISettings {
    void Describe(Fields& fields);

    // Zero by default, as are the other keys in this header: an entry that leaves its key out is
    // found under the enumerator with value 0, and two such entries make that lookup throw.
    RequirementType CostType{};
    // The member hides the type of the same name within the record, hence the qualified
    // zt::Sprite.
    zt::Sprite Sprite;
};

struct RewardUISettings {
    void Describe(Fields& fields);

    zt::RewardType RewardType{};
    zt::Sprite Sprite;
};

struct FortificationCategorySettings {
    void Describe(Fields& fields);

    FortificationCategories Category{};
    Sprite OnSprite;
    Sprite OffSprite;
    Prefab CategoryMenuViewPrefab;
};

struct FortificationUISettings {
    void Describe(Fields& fields);
    // Null for a category without an entry, unlike the inventory lookup, which throws.
    const FortificationCategorySettings* GetFortificationCategorySpriteSettings(FortificationCategories category) const;

    Sprite ToggleBackgroundOnSprite;
    Sprite ToggleBackgroundOffSprite;
    std::vector<FortificationCategorySettings> CategoriesSettings;
};

struct ConsumerTypeUISettings {
    void Describe(Fields& fields);

    zt::ConsumerType ConsumerType{};
    Sprite TinySprite;
    Sprite ToggleIconOnSprite;
    Sprite ToggleIconOffSprite;
    Sprite ToggleButtonBackgrounOnSprite;
};

// Has no getter of its own; UISettings::GetConsumerTypeUISettings searches its list.
struct ConsumersUISettings {
    void Describe(Fields& fields);

    std::vector<ConsumerTypeUISettings> ConsumerTypeSettings;
};

struct ConsumerRewardUISettings {
    void Describe(Fields& fields);

    zt::ConsumerRewardType ConsumerRewardType{};
    Sprite MenuIcon;
    // Plain text, whereas the name in TriviaUISettings is a LocalizedString.
    std::string Description;
};

struct MilestoneGoalUISettings {
    void Describe(Fields& fields);

    zt::MilestoneGoalType MilestoneGoalType{};
    zt::Sprite Sprite;
};

struct InventoryTypeUISettings {
    void Describe(Fields& fields);

    zt::InventoryItemType InventoryItemType{};
    Sprite UnequippedSlotIcon;
};

struct InventoryUISettings {
    void Describe(Fields& fields);
    // A missing type is a KeyNotFound error.
    const InventoryTypeUISettings& GetInventoryTypeUISettings(InventoryItemType itemType) const;

    std::vector<InventoryTypeUISettings> InventoryTypeSettings;
};

struct TriviaUISettings {
    void Describe(Fields& fields);

    zt::TriviaCategory TriviaCategory{};
    LocalizedString Name;
};

// The interface's presentation: the global menus, and the icons, names and colours of costs, rewards and boosts.
class UISettings : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    // None for a key without an entry.
    const CostUISettings* GetCostUIsettings(RequirementType costType) const;
    const RewardUISettings* GetRewardUIsettings(RewardType rewardType) const;
    const ConsumerTypeUISettings* GetConsumerTypeUISettings(ConsumerType consumerType) const;
    const ConsumerRewardUISettings* GetConsumerRewardUISettings(ConsumerRewardType rewardType) const;
    const MilestoneGoalUISettings* GetMilestoneGoalUISettingsByGoalType(MilestoneGoalType goalType) const;
    const TriviaUISettings* GetTriviaUISettings(TriviaCategory category) const;

    StatDisplayData GetBoostDisplayData(const Boost& boost, bool colorText, bool includePrefixInAmount) const;
    StatDisplayData GetBoostDisplayData(const BoostSummary& boostSummary) const;
    // One line for each attribute or resource.
    StatDisplayData GetBoostsDisplayData(const std::vector<Boost>& boosts,
                                         const RewardDescriptionSettings& descriptionSettings) const;

    std::vector<Prefab> GlobalMenuPrefabsToInstantiate;
    Color SliderInProgressColor;
    Color SliderCompleteColor;
    Sprite TransparentSprite;
    Sprite YellowPowerSprite;
    FortificationUISettings FortificationSettings;
    ConsumersUISettings ConsumerUISettings;
    // Adding or removing entries can invalidate pointers that GetConsumerRewardUISettings has
    // handed out.
    std::vector<ConsumerRewardUISettings> ConsumerRewardUISettingsArray;
    std::vector<MilestoneGoalUISettings> MilestoneGoalUISettingsArray;
    // A single record rather than an array; its own getter searches the list inside it.
    InventoryUISettings InventoryUISettingsArray;
    // Lookups through this record throw for a missing key, so callers used to the null results of
    // the getters above must expect an error instead.
    StatsUISettings StatsSettings;

private:
    // Private, so other classes must use the getters and thereby get the check for doubled keys.
    std::vector<CostUISettings> _costUISettings;
    std::vector<RewardUISettings> _rewardUISettings;
    std::vector<TriviaUISettings> _triviaSettings;
};

} // namespace zt
