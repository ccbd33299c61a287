#pragma once

#include "game/city/BuildingContainer.h"
#include "game/city/ConsumerConstructionData.h"
#include "game/city/ConsumerManagerSavedProperties.h"
#include "game/city/ConsumerType.h"
#include "game/city/Emojis.h"
#include "game/city/WidgetMode.h"
#include "game/core/VariableChangedEventArgs.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/config/ConsumerZoneSettings.h"

namespace zt {

class EmojisConfig;
class Invention;
class Location;
class Scientist;
class TownMap;
struct UpgradeClaimedEventArgs;

struct ConsumerChangedEventArgs {
    // Empty when the city was cleared.
    std::vector<Ref<Building>> NewConsumers;
};

struct CalculatedConsumerRewards {
    zt::ConsumerType ConsumerType = zt::ConsumerType::NotSet;
    std::vector<ConsumerRewardSettings> RewardSettings;
};

// The city of one location: its buildings, the load they draw, the rewards they give, and the purchase of the next.
class ConsumerManager : public Component {
public:
    using Buildings = std::vector<Ref<Building>>;
    using AttributeBoosts = OrderedMap<BoostAttribute, BoostSummary>;
    using ResourceBoosts = OrderedMap<ZTResourceTypes, BoostSummary>;

    void Describe(Fields& fields) override;

    // Then Load for a saved location, or SetMayorOrFirstHouse for a fresh one.
    void Initialize(Location* location);
    void Load(const std::shared_ptr<ConsumerManagerSavedProperties>& savedProperties);
    void LoadConsumers(BuildingZone* zone, const std::vector<ConsumerSavedProperties>& consumers);
    std::shared_ptr<ConsumerManagerSavedProperties> GetSavedProperties();
    // Empties the city for a prestige.
    void Reset();

    // Buildings, in the order they were built, with the mayor's house first
    const Buildings& GetConsumers() const { return m_consumers; }
    // None for a zone in which nothing was built.
    const Buildings* GetBuildingsByZone(const BuildingZone* zone) const;
    int GetNumberOfConsumersByType(ConsumerType type) const;
    int GetHouseHolds() const;
    bool IsLastBuilding(const Building* building) const;
    Ref<GameObject> GetLastBuildingTransform() const;
    Ref<Building> MayorHouse() const { return m_MayorHouse; }
    bool IsDynamicConsumerLayout() const;
    const ConsumerZoneSettings& GetScaffoldSprite(int zoneLevel) const;
    int GetMinimumConsumers() const { return m_minimumConsumers; }
    void SetMinimumConsumers(int minimum) { m_minimumConsumers = minimum; }

    // Load
    // Computed anew at every call.
    BigDouble GetCityLoad();
    float GetConsumerLoad(const ConsumerPrototype* prototype, int level) const;
    float GetAppliancesEffectiveLoadForZone(const BuildingZone* zone, bool forNextConsumer) const;
    float GetAppliancesEffectiveLoad() const;
    // Whether appliances count once for the town instead of in each zone, as in the Christmas location.
    bool HasTownWideAppliances() const;
    float GetInventionExpectedLoadForTown(const Invention* invention, int productLevel) const;
    BigDouble GetCityPowerProduction() const;

    // Rewards
    void SetConsumerRewards();
    BoostSummary GetConsumerBoostByAttribute(BoostAttribute attribute) const;
    BoostSummary GetConsumerBoostByResource(ZTResourceTypes resource) const;
    const AttributeBoosts& GetAttributeConsumerBoosts() const { return _consumerBoostsByAttribute; }
    const ResourceBoosts& GetResourceConsumerBoosts() const { return _consumerBoostsByResource; }
    // None for a zone without boosts of that kind.
    const AttributeBoosts* GetAttributeConsumerBoostsByZone(int zoneID) const;
    const ResourceBoosts* GetResourceConsumerBoostsByZone(int zoneID) const;
    static std::vector<BoostSummary> GetBoostSummaries(const ConsumerPrototype* prototype);

    // Adding consumers
    void SetNextConsumerData(const BuildingZone* zone, ConsumerPrototype* preselectedPrototype);
    NextConsumer GetNextConsumerData(ConsumerPrototype* preselected) const;
    bool AttemptClaimConsumer();
    // Without payment.
    void AddConsumer(ConsumerPrototype* prototype);
    void SetMayorOrFirstHouse();
    bool IsBuildingSlotAvailable() const;
    EmptySlot GetNextBuildingContainer() const;
    // No coins when every zone is unlocked.
    ZTCost GetNextNeighborhoodCost() const;
    float GetRewardBonus() const;
    void TriggerExpansionFailedEvent() { ExpansionAttemptFailed.Raise(); }
    void RequestWidgetOpen(WidgetMode mode, int zoneID) { WidgetOpenRequested.Raise({mode, zoneID}); }

    // Waves that run through the town, for the caller to start
    Task<> ShowCelebration(Sprite sprite, float particleDuration);
    Task<> ShowEmoji(Sprite sprite, std::string text);
    Task<> ShowEmoji(Emojis emoji, std::string text);

    Ref<zt::TownMap> TownMap;
    NextConsumer NextConsumerData;
    // As of this frame or the last.
    zt::ConstructionPossibleData ConstructionPossibleData;

    // Not raised by a load.
    Event<ConsumerChangedEventArgs> ConsumersChanged;
    Event<VariableChangedEventArgs<BigDouble>> ConsumerLoadChanged;
    Event<NextConsumer> NextConsumerChanged;
    Event<> ExpansionAttemptFailed;
    Event<ConsumerWidgetOpenRequesArgs> WidgetOpenRequested;
    // With the new consumer's boosts.
    Event<std::vector<Boost>> OnRewardBuildingConstructed;

private:
    void Update() override;
    void OnUpgradeClaimed(const UpgradeClaimedEventArgs& claim);
    void OnScientistChanged(const Scientist* scientist);
    void OnZoneUpgraded();
    void OnConsumersChanged(Buildings added);
    std::vector<Ref<Invention>> GetAppliances() const;
    float GetProductsUsageFactor() const;

    void SetConstructionPossibleData();
    Ref<BuildingZone> GetZoneOfNextConsumer() const;
    Ref<ConsumerPrototype> ChoosePrototype(const BuildingZone& zone, ConsumerPrototype* candidate) const;
    Ref<Building> CreateBuilding(ConsumerPrototype* prototype, BuildingZone* zone = nullptr);
    Ref<Building> CreateBuilding(ConsumerType type, BuildingZone* zone = nullptr);
    Ref<Building> CreateBuilding(const std::string& prototypeUID, BuildingZone* zone);
    void PayOneTimeBoosts(const ConsumerPrototype& prototype, Building& building);
    Task<> RunEmojiWave(Sprite sprite, std::string text, float particleDuration);

    Ref<Building> m_MayorHouse;
    Prefab _buildingPrefab;
    Ref<EmojisConfig> m_emojisConfig;
    float m_bonusRewardPerConsumer = 0;
    int m_minimumConsumers = 0;

    Ref<Location> _location;
    // A new building enters the second list first, and counts as a consumer once it is in both.
    Buildings m_consumers;
    Buildings _cityBuildings;
    OrderedMap<int, Buildings> _buildingsByBuildingZone;
    Ref<Building> _lastConstructedBuilding;
    BigDouble _cityLoad;
    std::shared_ptr<ConsumerManagerSavedProperties> m_savedProperties;

    AttributeBoosts _consumerBoostsByAttribute;
    ResourceBoosts _consumerBoostsByResource;
    OrderedMap<int, AttributeBoosts> _consumerBoostsByZonesByAttribute;
    OrderedMap<int, ResourceBoosts> _consumerBoostsByZonesByResource;
    // Every house asks for it several times a frame, so it is summed with the rewards.
    float _productsPowerDemand = 0;
};

} // namespace zt
