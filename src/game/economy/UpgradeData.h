#pragma once

#include "game/economy/BoostSummary.h"
#include "game/economy/IUpgrade.h"

namespace zt {

// A group of upgrades that provide one thing.
class UpgradeDataBase {
public:
    virtual ~UpgradeDataBase() = default;

    const std::vector<IUpgrade*>& Upgrades() const { return _upgrades; }
    virtual void AddUpgrade(IUpgrade* upgrade) = 0;
    virtual UpgradeScope GetUpgradeScope(const IUpgrade* upgrade, const LocationAsset* location) const = 0;
    bool IsActive(UpgradeScope requested, const LocationAsset* location) const;

protected:
    std::vector<IUpgrade*> _upgrades;
};

// The upgrades that provide one feature.
class PlantUpgradeData : public UpgradeDataBase {
public:
    explicit PlantUpgradeData(PlantUpgrades plantUpgrade) : PlantUpgrade(plantUpgrade) {}

    void AddUpgrade(IUpgrade* upgrade) override;
    UpgradeScope GetUpgradeScope(const IUpgrade* upgrade, const LocationAsset* location) const override;
    bool IsMaxLevel(UpgradeScope scope, const LocationAsset* location) const;
    // Summed at the current levels, or with every upgrade at the given level.
    BigDouble GetReward(UpgradeScope scope, const LocationAsset* location, std::optional<int> overrideLevel = {}) const;

    const PlantUpgrades PlantUpgrade;
};

// The upgrades that boost one attribute or one resource.
class BoostUpgradeData : public UpgradeDataBase {
public:
    explicit BoostUpgradeData(const zt::Boost& boost) : Boost(boost), BoostType(boost.GetBoostType()) {}

    void AddUpgrade(IUpgrade* upgrade) override;
    UpgradeScope GetUpgradeScope(const IUpgrade* upgrade, const LocationAsset* location) const override;
    // A tagged boost answers only requests whose tags overlap its own, and an untagged one only requests without tags.
    std::vector<BoostEntry> GetBoostEntries(UpgradeScope scope, const LocationAsset* location,
                                            const std::vector<Ref<ZTTag>>& tags = {}) const;
    BoostSummary GetBoostSummary(UpgradeScope scope, const LocationAsset* location,
                                 const std::vector<Ref<ZTTag>>& tags = {}) const;

    // The boost that founded the group: its attribute or resource is the group's key.
    const zt::Boost Boost;
    const zt::BoostType BoostType;
};

} // namespace zt
