#pragma once

#include "engine/Prelude.h"
#include "game/core/Observable.h"

namespace zt {

class Invention;
class Lab;
class Location;
class Scientist;
enum class PlantUpgrades;
struct LabSavedProperties;
struct RewardDescriptionSettings;

// Watts.
struct LabPowerData {
    static LabPowerData Zero() { return {}; }
    bool Equals(const LabPowerData& other) const {
        return PowerUsage.Equals(other.PowerUsage) && MaxPower.Equals(other.MaxPower);
    }

    BigDouble PowerUsage;
    BigDouble MaxPower;
};

// The laboratory's figures: power, capacity and rates. A level that is given previews that upgrade at that level.
class LabManager : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location);
    void Load(const LabSavedProperties& saved);
    void PrestigeReset();

    LabPowerData GetLabPower(std::optional<int> researchPowerExtensionsLevel = {},
                             std::optional<int> fillBoostLevel = {}) const;
    BigDouble GetMaxVials(std::optional<int> level = {}) const;
    // Both in vials per real second.
    float GetFillPerSecond() const;
    float GetAutoVialCollectionRate(std::optional<int> abilityLevel = {}, std::optional<int> lubricantLevel = {}) const;
    BigDouble GetAutoCollectorPotentialIdleProgression(TimeSpan gameTime, std::optional<int> overrideAbilityLevel = {},
                                                       std::optional<BigDouble> maxVialsToCollect = {}) const;

    // What the next level of an invention does, or the given one.
    std::string GetRewardDescription(const Invention* invention, const RewardDescriptionSettings& settings) const;
    std::string GetRewardDescription(const Invention* invention, std::optional<int> levelToUpgrade = {}) const;

    BigDouble GetProductCashPerSecond(const Invention* product, int level) const;

    void SayPowerWarning(const Scientist& speaker) const;

    Ref<zt::Lab> Lab;
    Observable<LabPowerData> LabPower;
    // The watt-seconds in one vial.
    int VialProgressionDivider = 1000;

private:
    void Update() override;
    Task<> WarnAboutPower();
    BigDouble RewardOf(PlantUpgrades upgrade, std::optional<int> level = {}) const;
    std::string DescribeProduct(const Invention& invention) const;
    std::string DescribeFactoryProduct(const Invention& invention) const;
    std::string DescribeResearch(const Invention& invention, int levelToUpgrade) const;

    Ref<Location> _location;
};

} // namespace zt
