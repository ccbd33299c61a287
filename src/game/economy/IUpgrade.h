#pragma once

#include <typeinfo>

#include "engine/render/Sprite.h"
#include "game/economy/Boost.h"
#include "game/economy/PlantUpgrades.h"
#include "game/economy/UpgradeEnums.h"
#include "game/progression/IFortifiable.h"

namespace zt {

class AudioAsset;
class PrestigeResetSettings;
struct RewardDescriptionSettings;

// Anything that the player unlocks or levels. Levels count from 0, and -1 is unclaimed.
// Inherit it virtually; an implementation is also an Object and a Record.
class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    virtual std::string UID() const = 0;
    virtual PlantUpgrades PlantUpgradeType() const = 0;
    // typeid(ILocalUpgrade) or typeid(IGlobalUpgrade).
    virtual const std::type_info& UpgradeType() const = 0;
    virtual std::string GetRewardDescription(const RewardDescriptionSettings& settings) const = 0;
    virtual bool ShouldSave() const = 0;
    // Takes over the levels of a saved record.
    virtual void Load(const IUpgrade& record) = 0;
    virtual bool HasShowMe() const = 0;
    virtual SideNotificationPosition GetSideNotificationPosition() const = 0;
    virtual const std::vector<Ref<AudioAsset>>& AudioAssets() const = 0;
    virtual const std::vector<Boost>& GetBoosts() const = 0;
    virtual Sprite GetIcon() const = 0;
    virtual std::string Name() const = 0;
};

// An upgrade with a level of its own in each location.
class ILocalUpgrade : public virtual IUpgrade, public IFortifiable {
public:
    std::string UID() const override = 0;
    virtual InventionType GetInventionType() const = 0;
    virtual const std::vector<Ref<ZTTag>>& Tags() const = 0;
    // Gives the level after the claim.
    virtual int Claim(const LocationAsset* location, int amount = 1) = 0;
    virtual void Downgrade(const LocationAsset* location, int targetLevel) = 0;
    virtual bool IsClaimed(const LocationAsset* location) const = 0;
    // Whether the location has settings for it; elsewhere it has no level to reach.
    virtual bool ExistsIn(const LocationAsset* location) const = 0;
    virtual int GetLevel(const LocationAsset* location) const = 0;
    virtual bool IsMaxLevel(const LocationAsset* location) const = 0;
    virtual BigDouble GetReward(const LocationAsset* location, std::optional<int> level = {}) const = 0;
    // Both by location ID.
    virtual const OrderedMap<int, int>& GetClaimedLocationsAndLevels() const = 0;
    virtual OrderedMap<int, int> GetFortifiedLocationsAndTiers() const = 0;
    virtual int GetMaxLevel(const LocationAsset* location) const = 0;
    virtual FortifiableChangedType ResetInvention(const LocationAsset* location,
                                                  const PrestigeResetSettings* settings) = 0;
    virtual bool HasLoadRequirement() const = 0;
};

// An upgrade with one level for the whole game.
class IGlobalUpgrade : public virtual IUpgrade {
public:
    virtual int Level() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual BigDouble GetReward(std::optional<int> level = {}) const = 0;
    virtual int GetMaxLevel() const = 0;
    virtual bool HasMaxLevel() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual int Claim() = 0;
    virtual ResourceCost GetCost() const = 0;
    virtual void Reset() = 0;
};

} // namespace zt
