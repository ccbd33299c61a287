/*
 * Describes inventions as assets: shared identity and presentation in a base class, with extra
 * data for appliances and research. Costs and level limits are kept apart, in one settings asset
 * per location, so the same invention can be priced differently from place to place or be missing
 * from some.
 */
#pragma once

#include "game/economy/IUpgrade.h"

namespace zt {

class AbilityPrototype;

// An invention's economics in one location.
class InventionLocationSettingsAsset : public Asset {
public:
    void Describe(Fields& fields) override;
    bool CheckHasMaxLevel() const { return HasMaxLevel; }
    // The qualifier is needed because the member CostCalculationType hides the enumeration of the
    // same name.
    bool IsExponentCostType() const { return CostCalculationType == zt::CostCalculationType::Exponent; }
    bool CheckHasPredefinedFortificationTiers() const { return HasPredefinedFortificationTiers; }

    RequirementType CostType = RequirementType::Vials;
    zt::CostCalculationType CostCalculationType = zt::CostCalculationType::Exponent;
    // Entry i is the cost of reaching level i.
    std::vector<BigDouble> CostList;
    int InitialCost = 0;
    float CostPowerBase = 1;
    int64_t BenefitPerLevel = 0;
    bool HasMaxLevel = false;
    // Location validation reads this only when HasMaxLevel is set; otherwise the level counts as
    // unlimited there, even though this is 0.
    int MaxLevel = 0;
    bool ExcludeFromInventionsMenu = false;
    bool HasPredefinedFortificationTiers = false;
    std::vector<FortificationCostItem> FortificationTiers;
};

// Pairs a location with the economics that apply there. The lookup reads the location's ID from
// every entry, so LocationAsset must be set in each.
struct InventionSettingsByLocation {
    void Describe(Fields& fields);

    Ref<zt::LocationAsset> LocationAsset;
    Ref<InventionLocationSettingsAsset> LocationSettingsAsset;
};

class InventionPrototype : public Asset {
public:
    void Describe(Fields& fields) override;
    // None where the invention is not configured.
    const InventionSettingsByLocation* GetInventionSettingsByLocation(const LocationAsset* location) const;

    // Identifies the invention in the error about duplicate location settings.
    std::string UID;
    std::string Name;
    std::string Description;
    std::string RewardDescription;
    int Index = 0;
    zt::InventionType InventionType = zt::InventionType::Products;
    std::vector<Ref<ZTTag>> Tags;
    Ref<AbilityPrototype> UnlockingAbility;
    // At most one entry per location ID; a second one makes the lookup throw.
    std::vector<InventionSettingsByLocation> InventionSettingsByLocations;
    bool NeverShowSideNotification = false;
    bool HasShowMe = false;
    bool SideNotificationShowOncePerSession = false;
    UpgradeCloseOption CloseOption = UpgradeCloseOption::Default;
    zt::SideNotificationPosition SideNotificationPosition = zt::SideNotificationPosition::TopLeft;
    std::vector<Ref<AudioAsset>> AudioAssets;
    std::vector<Boost> Boosts;
    int YearOfInvention = 0;
    Sprite MenuSprite;
    Sprite SabotageIcon;

private:
    // By location ID, built on the first lookup.
    mutable std::optional<OrderedMap<int, size_t>> _inventionSettingsByLocationDictionary;
};

// A product or a factory good.
class ApplianceInventionPrototype : public InventionPrototype {
public:
    void Describe(Fields& fields) override;

    float Load = 0;
    float LoadIncreaseBaseFactor = 0;
    float UsagePerDay = 0;
    Sprite CompletedImage;
    ApplianceLoadDistributionType LoadDistributionType = ApplianceLoadDistributionType::House;
};

class ResearchInvention : public InventionPrototype {
public:
    // Assigned in the body because an inherited member cannot appear in this constructor's
    // initializer list.
    ResearchInvention() { InventionType = zt::InventionType::Research; }
    void Describe(Fields& fields) override;

    PlantUpgrades PlantUpgrade = PlantUpgrades::Undefined;
};

} // namespace zt
