#pragma once

#include "game/city/BuildingContainer.h"
#include "game/city/ConsumerManagerSavedProperties.h"
#include "game/city/ConsumerType.h"
#include "game/city/ZoneUpgradePossibleResult.h"
#include "game/core/Observable.h"
#include "game/economy/config/ConsumerZoneSettings.h"

namespace zt {

class Animator;
class ConsumerManager;
class Location;

// A neighbourhood. Its houses stand in fixed plots, or are stacked in the tower layout, and have Level + 1 floors.
class BuildingZone : public Component {
public:
    struct PlotOccupancy {
        int Occupants;
        int Capacity;
    };
    struct SparePower {
        float Spare;
        // Over the power that the next upgrade needs.
        float Ratio;
    };

    void Describe(Fields& fields) override;
    bool Equals(const BuildingZone* other) const;
    int GetHashCode() const;

    void Initialize(Location* location, ConsumerManager* consumerManager, const ConsumerZoneSettings& settings);
    void Load(const BuildingZoneSavedProperties& savedProperties);
    BuildingZoneSavedProperties GetSavedProperties() const;
    // For a prestige.
    void Clear();

    // Houses
    std::string GetName() const;
    int GetMaximumCapacity() const;
    PlotOccupancy GetPlotOccupancy() const;
    bool IsFull() const;
    bool IsLastBuilding(const Building* building) const;
    BuildingSize GetBuildingSize() const { return static_cast<BuildingSize>(Level.Value() + 1); }
    int GetStartingLevel() const { return StartingLevel; }
    const std::vector<Ref<ConsumerPrototype>>& GetAvailablePrototypes() const;
    Ref<ConsumerPrototype> GetPrototype(ConsumerType type) const;
    int GetNumberOfConsumersByType(ConsumerType type) const;
    int GetNumberOfConsumersByPrototype(const ConsumerPrototype* prototype) const;
    OrderedMap<ConsumerPrototype*, int> GetConsumersByPrototypeAndCount() const;
    float GetCurrentZoneLoad() const;
    int GetCurrentZoneHouseholds() const;
    BigDouble GetZoneRevenuePerTick() const;

    // Placement
    EmptySlot GetNextEmptyStaticContainer() const;
    Vec2 GetNextDynamicHousePosition() const;
    Ref<Building> CreateNewDynamicHouse(const Prefab& housePrefab, ConsumerPrototype* prototype);
    Ref<Building> CreateNewFixedHouse(const Prefab& housePrefab, BuildingContainer* container,
                                      ConsumerPrototype* prototype, int layer);

    // Unlocking
    ZTCost GetUnlockCost() const { return {_baseCost, _baseCostType}; }
    // The rate that unlocks the zone, as it is now; none for a zone that is paid for.
    std::optional<BigDouble> GetUnlockRate() const;
    bool IsUnlockPossible() const;
    bool AttemptUnlock();
    void OnUnlockClick();

    // Upgrading. At the maximum the next level is -1, and its cost and power are not numbers.
    bool IsMaxLevel() const;
    int GetNextLevel() const { return IsMaxLevel() ? -1 : Level.Value() + 1; }
    ZTCost GetNextLevelCost() const;
    // None while locked or at the maximum.
    const ZoneUpgradeInventionRequirements* GetRequiredInventions() const;
    float GetPowerNeededForUpgrade() const;
    SparePower GetRatio() const;
    ZoneUpgradePossibleResult GetIsUpgradeableResult() const;
    // Its IsUpgradePossible alone, with the cheap tests first, since the zone's hint asks every frame.
    bool IsUpgradePossible() const;
    // It checks the price alone; the rest is the caller's to check.
    bool AttemptZoneUpgrade();
    void OnUpgradeClick();

    int Id = 0;
    // The distance at which its houses are drawn.
    int Layer = 0;
    bool StartsUnlocked = false;
    int StartingLevel = 0;
    int MaxDynamicConsumers = 0;
    Observable<bool> IsUnlocked;
    Observable<int> Level;
    std::vector<Ref<BuildingContainer>> StaticBuildingContainers;
    std::vector<Ref<Building>> Buildings;

    static inline Event<BuildingZone*> ZoneUnlocked;
    static inline Event<BuildingZone*> ZoneUpgraded;
    static inline Event<BuildingZone*> ZoneReset;

private:
    void Awake() override;
    void OnUnlockedChanged(bool isUnlocked);
    void OnExpansionAttemptFailed();
    void SetState();
    std::string GetNumberedName() const;
    int HouseCount() const { return static_cast<int>(Buildings.size()); }
    int UpgradeCount() const { return static_cast<int>(_upgradeInventionRequirements.size()); }

    Ref<GameObject> m_lockedSpriteObjects;
    Ref<Label> _lockedSpriteTextLabel;
    Ref<Animator> m_animator;

    Ref<Location> _location;
    Ref<ConsumerManager> _consumerManager;
    ConsumerZoneSettings _consumerZoneSettings;
    BigDouble _baseCost;
    RequirementType _baseCostType = RequirementType::Coin;
    std::vector<ZoneUpgradeInventionRequirements> _upgradeInventionRequirements;
};

} // namespace zt
