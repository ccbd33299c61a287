#pragma once

#include "game/core/SharedRecords.h"
#include "game/economy/BoostSummary.h"
#include "game/inventory/FactorySavedProperties.h"

namespace zt {

class FactoryInjectionSettings;
class InventoryItemPrototype;
class ZTTag;
struct SpawnerSettings;

// Products per second.
struct ResourceSpawnRateBreakdown {
    static constexpr float Tolerance = 1e-5f;

    static ResourceSpawnRateBreakdown Empty() { return {}; }
    bool operator==(const ResourceSpawnRateBreakdown& other) const;

    float TotalSpawnRate = 0;
    OrderedMap<ZTResourceTypes, float> SpawnRateByResource;
};

// What one manual spawn dropped.
struct ItemsSpawnedData {
    static ItemsSpawnedData Empty() { return {}; }
    bool operator==(const ItemsSpawnedData&) const = default;

    // Numbers by item UID.
    OrderedMap<std::string, int> ItemsSpawnedDictionary;
};

// A spawner's new state, or its drops, or neither when the whole factory was reset.
struct ResourceSpawnerUpdateData {
    static ResourceSpawnerUpdateData Empty() { return {}; }

    std::optional<FactorySpawnerSavedProperties> SavedProperties;
    zt::ItemsSpawnedData ItemsSpawnedData;
};

// Turns a location's spare power into products, with one spawner for each product.
class FactoryManager : public Object,
                       public Record,
                       public ISaveable,
                       public IPrestigeResetable,
                       public IZTResourceSpawner {
public:
    void SetInjectableSettings(InjectableObjectSettings* settings) override;
    bool LoadAndInitialize(const ISaveablePayload& payload) override;
    std::shared_ptr<ISavedProperties> GetSavedProperties() override { return _factorySavedProperties; }
    void Dispose() override;
    void Reset() override;

    bool IsAssignedResource(ZTResourceTypes resource) const {
        return _spawnerSettingsByResourceType.contains(resource);
    }
    BigDouble GetFactoryPowerDemand() const;

    // Products per second; without a ratio, at the share of its demand that the factory gets now.
    float GetProductSpawnRate(ZTResourceTypes resource);
    float GetProductSpawnRate(ZTResourceTypes resource, float powerRatio, const Boost* addedBoost = nullptr);
    ResourceSpawnRateBreakdown GetTotalProductsSpawnRate(std::optional<float> powerRatio = {});
    OrderedMap<ZTResourceTypes, ZTResourceProgressionData> GetPotentialProductionProgression(TimeSpan worldTime,
                                                                                             float powerRatio);

    // In cash.
    BigDouble GetSpawnCost(ZTResourceTypes resource);
    // Gives the number of products made: 0 when the cost was not paid.
    int AttemptManualSpawn(ZTResourceTypes resource);
    BigDouble GetTotalChanceForItem(const InventoryItemPrototype* item, ZTResourceTypes resource) const;

    // In Nobels.
    BigDouble GetSpawnResetCost(ZTResourceTypes resource);
    bool AttemptResetWithNobels(ZTResourceTypes resource);
    bool AttemptResetWithAds(ZTResourceTypes resource);

    FactorySpawnerSavedProperties& GetOrCreateSpawnerSavedPropertiesByResourceType(ZTResourceTypes resource);
    int GetSpawnerTier(ZTResourceTypes resource);
    float GetSpawnerProgressToNextTier(ZTResourceTypes resource);

    // The listener takes a ResourceSpawnerUpdateData or nothing, and is called every frame.
    template <class Owner, class Listener>
    void SubscribeToSpawner(ZTResourceTypes resource, Owner* owner, Listener listener) {
        _spawnerSubscribers[resource].Subscribe(owner, listener);
    }
    void UnsubscribeFromSpawner(ZTResourceTypes resource, const Object* owner);

private:
    void OnFrameChanged(float seconds);
    void OnDayChanged();
    void NotifyState(ZTResourceTypes resource);
    void NotifyAllOfReset();
    // Of the inventions with the spawner's tags, and of the worn items.
    BoostSummary GetSpawnerBoosts(BoostAttribute attribute, ZTResourceTypes resource) const;
    void RollItemDrops(ZTResourceTypes resource);
    void ResetSpawnCost(ZTResourceTypes resource, const std::string& price);

    std::shared_ptr<FactorySavedProperties> _factorySavedProperties = std::make_shared<FactorySavedProperties>();
    Ref<Location> _location;
    OrderedMap<ZTResourceTypes, std::vector<Ref<ZTTag>>> _tagsPerResourceType;
    OrderedMap<ZTResourceTypes, const SpawnerSettings*> _spawnerSettingsByResourceType;
    OrderedMap<ZTResourceTypes, Event<ResourceSpawnerUpdateData>> _spawnerSubscribers;
};

} // namespace zt
