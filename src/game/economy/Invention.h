/*
 * Keeps one upgrade's state across locations: a claimed level and a fortified tier, each in a map
 * by location ID, beside a reference to its prototype. The same class serves as the live object
 * and, without a prototype, as the saved record that Load copies from. Questions about a location
 * combine its map entries with the prototype's settings for it. The two maps meet in
 * ResetInvention, where the fortified tier decides which level survives.
 */
#pragma once

#include "game/economy/BoostSummary.h"
#include "game/economy/IUpgrade.h"

namespace zt {

class AbilityPrototype;
class ApplianceInventionPrototype;
class InventionLocationSettingsAsset;
class InventionPrototype;
class Scientist;
struct InventionSettingsByLocation;

// A product, research upgrade or factory good, with its level and fortified tier in every location.
// Costs, rewards and limits exist only in the locations that its prototype has settings for.
class Invention : public Object, public Record, public ILocalUpgrade {
public:
    // The first two make a bare saved record, without a prototype.
    Invention() = default;
    Invention(std::string uid, OrderedMap<int, int> claims);
    explicit Invention(InventionPrototype* prototype);
    void Describe(Fields& fields) override;

    Ref<InventionPrototype> Prototype() const { return m_prototype; }
    // Kept in the object itself, so a bare record can be matched to its live upgrade.
    std::string UID() const override { return _uid; }
    std::string Name() const override;
    std::string Description() const;
    Sprite GetIcon() const override;
    InventionType GetInventionType() const override;
    bool HasShowMe() const override;
    UpgradeCloseOption CloseOption() const;
    SideNotificationPosition GetSideNotificationPosition() const override;
    bool SideNotificationShowOncePerSession() const;
    bool NeverShowSideNotification() const;
    int YearOfInvention() const;
    const std::vector<Ref<AudioAsset>>& AudioAssets() const override;
    const std::vector<Ref<ZTTag>>& Tags() const override;
    const std::vector<Boost>& GetBoosts() const override;
    int GetIndex() const;
    Ref<AbilityPrototype> GetUnlockingAbilityPrototype() const;
    PlantUpgrades GetPlantUpgrade() const;
    PlantUpgrades PlantUpgradeType() const override { return GetPlantUpgrade(); }
    const std::type_info& UpgradeType() const override { return typeid(ILocalUpgrade); }

    // An invention with no claim in any location is left out of the save, so loading has to clear
    // whatever the saved list does not mention.
    bool ShouldSave() const override { return !_claimedLocationsLevels.empty(); }
    void Load(const IUpgrade& record) override;
    // Refers to the live map, so later claims show through it; the tiers below are handed out as a
    // copy.
    const OrderedMap<int, int>& GetClaimedLocationsAndLevels() const override { return _claimedLocationsLevels; }
    OrderedMap<int, int> GetFortifiedLocationsAndTiers() const override { return _fortifiedLocationsLevels; }
    void SetFortificationForLocation(int locationID, int tier);

    // None where the invention is not configured.
    const InventionSettingsByLocation* GetInventionSettingsByLocation(const LocationAsset* location) const;
    // Throws there.
    const InventionLocationSettingsAsset* GetInventionLocationSettings(const LocationAsset* location) const;
    // Throws where the invention is not configured, as do GetMaxLevel and GetCost.
    bool HasMaxLevel(const LocationAsset* location) const;
    int GetMaxLevel(const LocationAsset* location) const override;

    int GetLevel(const LocationAsset* location) const override;
    bool IsClaimed(const LocationAsset* location) const override;
    bool ExistsIn(const LocationAsset* location) const override;
    bool IsMaxLevel(const LocationAsset* location) const override;
    // Claim and downgrade through InventionsManager, which tells the rest of the game.
    int Claim(const LocationAsset* location, int amount = 1) override;
    void Downgrade(const LocationAsset* location, int targetLevel) override;
    // Destroyed means that the claim is gone, Downgraded that a lower level was kept, and None
    // that the level did not drop.
    FortifiableChangedType ResetInvention(const LocationAsset* location,
                                          const PrestigeResetSettings* settings) override;

    // Of the next level; not a number at the maximum.
    ZTCost GetCost(const LocationAsset* location) const;
    // Gives 0, without throwing, where the invention is unclaimed or not configured.
    BigDouble GetReward(const LocationAsset* location, std::optional<int> level = {}) const override;
    std::string GetRewardDescription(bool decorate = true) const;
    std::string GetRewardDescription(const RewardDescriptionSettings& settings) const override;
    std::vector<BoostSummary> GetBoostSummariesForLevel(int level) const;

    bool HasLoadRequirement() const override;
    // This and the next two throw unless the prototype is an appliance one.
    float GetApplianceBaseLoad() const;
    float LoadIncreaseBaseFactor() const;
    ApplianceLoadDistributionType GetApplianceLoadDistributionType() const;
    float GetApplianceDistribution(const LocationAsset* location) const;
    float GetApplianceDistribution(const LocationAsset* location, int level) const;

    std::string GetFortificationName() const override { return Name(); }
    // The tier is a step counted from 0, with -1 for not fortified. It equals a level only where
    // the settings have no predefined tiers.
    int GetFortifiedTier(const LocationAsset* location) const override;
    // The invention level that the current tier protects, or -1 without one.
    int GetFortifiedLevel(const LocationAsset* location) const;
    // Turns a tier into its level; a negative goal comes back unchanged.
    int GetFortificationLevelByGoal(const LocationAsset* location, int goal) const;
    // -1 when neither predefined tiers nor a maximum level set a limit.
    int GetMaxFortificationLevel(const LocationAsset* location) const override;
    bool IsMaxFortificationLevel(const LocationAsset* location) const override;
    // -1 at the maximum.
    int GetNextFortificationLevel(const LocationAsset* location) const;
    FortificationCostItem GetFortificationCost(const LocationAsset* location) const override;
    bool IsFortificationPossible(const LocationAsset* location) const;
    // The level requirement is the caller's to check, with IsFortificationPossible.
    bool AttemptFortify(const LocationAsset* location) override;

private:
    const ApplianceInventionPrototype& Appliance() const;

    // Must stay declared before _uid, which the prototype constructor fills from it.
    Ref<InventionPrototype> m_prototype;
    std::string _uid;
    // By location ID. Levels start at 0, and a missing entry means unclaimed, so erase the entry
    // to remove a claim rather than storing -1.
    OrderedMap<int, int> _claimedLocationsLevels;
    // Tiers by location ID, not levels; convert with GetFortificationLevelByGoal before comparing
    // them with the map above.
    OrderedMap<int, int> _fortifiedLocationsLevels;
};

struct InventionAssignedEventArgs {
    Ref<zt::Invention> Invention;
    Ref<Scientist> AssignedScientist;
};

} // namespace zt
