/*
 * Works out how fast a location's spawners make products from boosts and power, and handles the
 * manual spawns that a player pays for. Settings must be injected and a location payload loaded
 * before rates or spawns are asked for. The state is one saved record for each resource, created
 * on first access. Manual spawns push a record's tier progress up, frames pull it down, and a new
 * day clears its counters. Listeners learn of new states, drops and resets through an event kept
 * for each resource.
 */
#include "game/inventory/FactoryManager.h"

#include "engine/assets/TypeRegistry.h"
#include "game/city/ConsumerManager.h"
#include "game/core/Analytics.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/config/FactoryInjectionSettings.h"
#include "game/plant/PowerPlant.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {

namespace {

// The cost before discounts is this to the power of the manual spawns since the last reset: 1 for
// the first spawn, about 1.97 after ten.
constexpr double SPAWN_COST_GROWTH = 1.07;
// Both are divided by the multiplier, so the tier rises only above 2.2 spawns a second.
constexpr float PROGRESS_PER_SPAWN = 0.1f;
constexpr float DECAY_PER_SECOND = -0.2f;
constexpr float DECAY_FACTOR = 1.1f;

// The progress towards the next tier is kept.
void ApplyDailyReset(FactorySpawnerSavedProperties& spawner) {
    // Brings the spawn cost back to its start, as ResetSpawnCost does, but here the tier and the
    // count of paid resets go too.
    spawner.NumberOfManualSpawns = 0;
    spawner.LastSpawnerTier = 0;
    spawner.NumberOfSpawnResetToday = 0;
    spawner.LastManualSpawnTime = {};
}

// Tier 0 gives 1, so this can be divided by without a check. It scales the automatic rate, and
// slows both the gain and the decay of progress.
float MultiplierOf(const FactorySpawnerSavedProperties& spawner) {
    return static_cast<float>(spawner.LastSpawnerTier) + 1;
}

} // namespace

// Rates are sums and products of floats, so they are compared within Tolerance. With equal sizes
// and unique keys, finding each of this map's keys in the other is enough; no second pass the
// other way is needed.
bool ResourceSpawnRateBreakdown::operator==(const ResourceSpawnRateBreakdown& other) const {
    auto isNear = [](float a, float b) { return std::abs(a - b) <= Tolerance; };
    return isNear(TotalSpawnRate, other.TotalSpawnRate) &&
           SpawnRateByResource.size() == other.SpawnRateByResource.size() &&
           AllOf(SpawnRateByResource, [&](const auto& entry) {
               const float* rate = other.SpawnRateByResource.Find(entry.first);
               return rate && isNear(*rate, entry.second);
           });
}

// Keeps pointers to the elements of SpawnersSettings, so the settings object must outlive this
// manager and its list must not be changed afterwards.
void FactoryManager::SetInjectableSettings(InjectableObjectSettings* settings) {
    auto* factorySettings = dynamic_cast<FactoryInjectionSettings*>(settings);
    if (!factorySettings) {
        const TypeRegistry& types = TypeRegistry::Get();
        throw Error(ErrorKind::Argument, "injectable settings are not type " +
                                             types.NameOf(typeid(FactoryInjectionSettings)) + " for type " +
                                             types.NameOf(typeid(FactoryManager)));
    }
    for (const SpawnerSettings& spawner : factorySettings->SpawnersSettings) {
        _tagsPerResourceType[spawner.TargetResource] = spawner.Tags;
        _spawnerSettingsByResourceType.Add(spawner.TargetResource, &spawner);
    }
}

bool FactoryManager::LoadAndInitialize(const ISaveablePayload& payload) {
    // Listeners from before a load are dropped, so a subscriber has to subscribe again after it.
    _spawnerSubscribers.clear();
    auto* locationPayload = dynamic_cast<const LocationSaveablePayload*>(&payload);
    if (!locationPayload) {
        throw Error(ErrorKind::Argument,
                    Format("payload is not of LocationSaveablePayload . Type is {0}", ClassName(typeid(payload))));
    }
    _location = locationPayload->Location;

    // The record is shared with the payload, not copied, so later spawns change the same object.
    // No record at all is allowed and starts an empty factory, while a record of another type
    // throws.
    auto saved = std::dynamic_pointer_cast<FactorySavedProperties>(locationPayload->SavedProperties);
    if (const ISavedProperties* record = locationPayload->SavedProperties.get(); record && !saved) {
        throw Error(ErrorKind::Argument, Format("savedProperties is not of type FactorySavedProperties. Type is {0}",
                                                ClassName(typeid(*record))));
    }
    _factorySavedProperties = saved ? saved : std::make_shared<FactorySavedProperties>();

    // Removes the clock subscriptions of an earlier load; without this a second load would make
    // the decay run twice a frame.
    Dispose();
    Ref<GameClock> clock = GameManager::Instance()->GameClock;
    for (auto& [resource, spawner] : _factorySavedProperties->SpawnerSavedPropertiesDict) {
        // Catches up on a day change that happened while the game was not running. Only the dates
        // count: a spawn at 23:50 and a load at 00:10 the next day cause a reset.
        if (clock->LastRealWorldDateTime().Date() > spawner.LastManualSpawnTime.Date()) ApplyDailyReset(spawner);
    }
    clock->FrameChanged.Subscribe(this, &FactoryManager::OnFrameChanged);
    clock->DayChanged.Subscribe(this, &FactoryManager::OnDayChanged);
    return true;
}

// The game or its clock may already be gone, and then there is nothing to unsubscribe from.
void FactoryManager::Dispose() {
    Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->GameClock) return;
    game->GameClock->FrameChanged.Unsubscribe(this);
    game->GameClock->DayChanged.Unsubscribe(this);
}

void FactoryManager::Reset() {
    // Installs a new record instead of clearing the old one, so a holder of the pointer from
    // GetSavedProperties keeps the old values.
    _factorySavedProperties = std::make_shared<FactorySavedProperties>();
    NotifyAllOfReset();
}

void FactoryManager::OnFrameChanged(float seconds) {
    for (auto& [resource, spawner] : _factorySavedProperties->SpawnerSavedPropertiesDict) {
        float& progress = spawner.ProgressToNextTierRatio;
        // Clamp01 keeps progress from 0 to 1, so only a negative value that came from elsewhere is
        // skipped, and its listeners are not notified.
        if (progress < 0) continue;
        progress = Clamp01(progress + DECAY_PER_SECOND / MultiplierOf(spawner) * DECAY_FACTOR * seconds);
        // The key exists already, so the lookup inside NotifyState adds nothing to the map that
        // this loop is walking.
        NotifyState(resource);
    }
}

// Does for a running game what LoadAndInitialize does for one that was closed overnight.
void FactoryManager::OnDayChanged() {
    for (auto& [resource, spawner] : _factorySavedProperties->SpawnerSavedPropertiesDict) ApplyDailyReset(spawner);
    NotifyAllOfReset();
}

void FactoryManager::NotifyState(ZTResourceTypes resource) {
    // Sends a copy of the record with no drops. The subscript creates an empty event when nobody
    // has subscribed yet.
    _spawnerSubscribers[resource].Raise({GetOrCreateSpawnerSavedPropertiesByResourceType(resource), {}});
}

void FactoryManager::NotifyAllOfReset() {
    for (const auto& [resource, subscribers] : _spawnerSubscribers)
        subscribers.Raise(ResourceSpawnerUpdateData::Empty());
}

void FactoryManager::UnsubscribeFromSpawner(ZTResourceTypes resource, const Object* owner) {
    _spawnerSubscribers[resource].Unsubscribe(owner);
}

FactorySpawnerSavedProperties& FactoryManager::GetOrCreateSpawnerSavedPropertiesByResourceType(
    ZTResourceTypes resource) {
    return _factorySavedProperties->SpawnerSavedPropertiesDict[resource];
}

int FactoryManager::GetSpawnerTier(ZTResourceTypes resource) {
    return GetOrCreateSpawnerSavedPropertiesByResourceType(resource).LastSpawnerTier;
}

float FactoryManager::GetSpawnerProgressToNextTier(ZTResourceTypes resource) {
    return GetOrCreateSpawnerSavedPropertiesByResourceType(resource).ProgressToNextTierRatio;
}

BigDouble FactoryManager::GetFactoryPowerDemand() const {
    const LocationAsset* location = _location->LocationAsset;
    BigDouble demand;
    for (Ref<Invention> product : InventionsManager::Instance()->GetClaimedFactoryProducts(location)) {
        // Load grows by compounding with the level: a base factor of 0.1 at level 2 gives 1.1
        // squared, or 1.21 times the base load.
        demand += product->GetApplianceBaseLoad() *
                  BigDouble::Pow(product->LoadIncreaseBaseFactor() + 1, product->GetLevel(location));
    }
    return demand;
}

float FactoryManager::GetProductSpawnRate(ZTResourceTypes resource) {
    return GetProductSpawnRate(resource, _location->GetPowerRatio(PowerConsumerType::Factory, true));
}

// The optional added boost is passed along with the inventions' boosts, so a caller can ask for
// the rate that it would give. Not const, because reading the multiplier may create the spawner's
// record.
float FactoryManager::GetProductSpawnRate(ZTResourceTypes resource, float powerRatio, const Boost* addedBoost) {
    const BoostSummary powered = _location->PowerPlant->ConsumerManager->GetConsumerBoostByResource(resource)
                                     .Merge(InventionsManager::Instance()->GetLocationProductsResourceBoost(
                                         resource, _location->LocationAsset, {}, addedBoost))
                                     .Merge(PurchasedItemsManager::Instance()->GetOwnedBoostSummaries(resource))
                                     .Factor(powerRatio);
    // Worn items are merged after the power factor, so a shortage of power scales down the other
    // boosts but not theirs.
    const BoostSummary total =
        InventoryManager::Instance()->GetLocationBoostSummary(_location->ID(), resource).Merge(powered);
    // The base is 0, so the whole rate comes from boosts; the multiplier of the manual spawner is
    // applied last.
    return total.ApplyBoost(0).ToFloat() * MultiplierOf(GetOrCreateSpawnerSavedPropertiesByResourceType(resource));
}

ResourceSpawnRateBreakdown FactoryManager::GetTotalProductsSpawnRate(std::optional<float> powerRatio) {
    ResourceSpawnRateBreakdown rates;
    // Goes by the settings, so a spawner that has no saved record yet is counted too.
    for (ZTResourceTypes resource : _spawnerSettingsByResourceType.Keys()) {
        const float rate = powerRatio ? GetProductSpawnRate(resource, *powerRatio) : GetProductSpawnRate(resource);
        rates.SpawnRateByResource[resource] = rate;
        rates.TotalSpawnRate += rate;
    }
    return rates;
}

OrderedMap<ZTResourceTypes, ZTResourceProgressionData> FactoryManager::GetPotentialProductionProgression(
    TimeSpan worldTime, float powerRatio) {
    OrderedMap<ZTResourceTypes, ZTResourceProgressionData> made;
    // Goes by the saved records, not the settings. The amount is seconds times rate: an hour at
    // 0.5 a second gives 1800.
    for (ZTResourceTypes resource : _factorySavedProperties->SpawnerSavedPropertiesDict.Keys()) {
        made[resource] = {resource, worldTime.TotalSeconds() * GetProductSpawnRate(resource, powerRatio)};
    }
    return made;
}

BoostSummary FactoryManager::GetSpawnerBoosts(BoostAttribute attribute, ZTResourceTypes resource) const {
    return InventionsManager::Instance()
        ->GetBoostSummaryByAttribute(UpgradeScope::Either, attribute, _location->LocationAsset,
                                     _tagsPerResourceType.GetOr(resource))
        .Merge(InventoryManager::Instance()->GetLocationBoostSummary(_location->ID(), attribute));
}

// The discount applies to the grown cost, so it takes effect at any number of spawns.
BigDouble FactoryManager::GetSpawnCost(ZTResourceTypes resource) {
    const int spawns = GetOrCreateSpawnerSavedPropertiesByResourceType(resource).NumberOfManualSpawns;
    return GetSpawnerBoosts(BoostAttribute::FactoryManualSpawnCostDiscount, resource)
        .ApplyBoost(BigDouble::Pow(SPAWN_COST_GROWTH, spawns));
}

// The resource must have spawner settings, because RollItemDrops looks them up with at(). Nothing
// is recorded unless the payment succeeds. The new state reaches listeners with the next
// OnFrameChanged.
int FactoryManager::AttemptManualSpawn(ZTResourceTypes resource) {
    if (!GameManager::Instance()->AttemptPurchase(RequirementType::Coin, GetSpawnCost(resource))) return 0;
    FactorySpawnerSavedProperties& spawner = GetOrCreateSpawnerSavedPropertiesByResourceType(resource);
    ++spawner.NumberOfManualSpawns;
    spawner.LastManualSpawnTime = Time::Now();
    // Read before the tier can rise, so the spawn pays by the tier that it was bought at.
    int amount = spawner.LastSpawnerTier + 1;
    spawner.ProgressToNextTierRatio += PROGRESS_PER_SPAWN / MultiplierOf(spawner);
    if (spawner.ProgressToNextTierRatio >= 1) {
        // The spawn that fills the bar pays a bonus in place of the usual amount, based on the old
        // tier: 10 instead of 1 at tier 0, 20 instead of 3 at tier 2. Progress beyond 1 is not
        // carried over.
        amount = 5 * spawner.LastSpawnerTier + 10;
        ++spawner.LastSpawnerTier;
        spawner.ProgressToNextTierRatio = 0;
        Analytics::LogEvent("factory_multiplier_upgrade",
                            {{"id", ToText(resource)}, {"value", int64_t{spawner.LastSpawnerTier}}});
    }
    RollItemDrops(resource);
    LocationsManager::Instance()->ActiveLocation->ChangeResource(resource, amount);
    return amount;
}

// Rolls separately for each entry, so one spawn can drop several items. The update carries no
// saved properties, which lets a listener tell drops from a new state, and it is raised only if
// something dropped.
void FactoryManager::RollItemDrops(ZTResourceTypes resource) {
    ResourceSpawnerUpdateData update;
    auto& drops = update.ItemsSpawnedData.ItemsSpawnedDictionary;
    for (const RandomItemSpawnChanceSettings& entry : _spawnerSettingsByResourceType.at(resource)->ItemsSpawnChance) {
        if (Chance().Value() < GetTotalChanceForItem(entry.Item, resource)) ++drops[entry.Item->UID];
    }
    if (!drops.empty()) _spawnerSubscribers[resource].Raise(update);
}

// An item that is not in the spawner's list starts from a base chance of 0. If it is listed twice,
// one entry supplies the base, though RollItemDrops rolls for both.
BigDouble FactoryManager::GetTotalChanceForItem(const InventoryItemPrototype* item, ZTResourceTypes resource) const {
    const auto* entry = FindIf(_spawnerSettingsByResourceType.at(resource)->ItemsSpawnChance,
                               [item](const RandomItemSpawnChanceSettings& chance) { return chance.Item == item; });
    const BoostAttribute attribute = BoostAttribute::FactoryManualSpawnItemDropChance;
    return GetSpawnerBoosts(attribute, resource)
        .Merge(_location->PowerPlant->ConsumerManager->GetConsumerBoostByAttribute(attribute))
        .ApplyBoost(entry ? entry->BaseChance : 0);
}

// Costs 1, then 2, then 3 within a day, and 1 again after the daily reset.
BigDouble FactoryManager::GetSpawnResetCost(ZTResourceTypes resource) {
    return BigDouble(GetOrCreateSpawnerSavedPropertiesByResourceType(resource).NumberOfSpawnResetToday) + 1;
}

bool FactoryManager::AttemptResetWithNobels(ZTResourceTypes resource) {
    // Worked out before the count goes up, so the logged price is what was paid, while the logged
    // count includes this reset.
    const BigDouble cost = GetSpawnResetCost(resource);
    if (!GameManager::Instance()->AttemptPurchase(ZTResourceTypes::Nobels, cost)) return false;
    ++GetOrCreateSpawnerSavedPropertiesByResourceType(resource).NumberOfSpawnResetToday;
    ResetSpawnCost(resource, cost.ToString());
    return true;
}

// Leaves the day's count alone, so a reset by ad does not make the next one in Nobels dearer.
bool FactoryManager::AttemptResetWithAds(ZTResourceTypes resource) {
    ResetSpawnCost(resource, "ad");
    return true;
}

void FactoryManager::ResetSpawnCost(ZTResourceTypes resource, const std::string& price) {
    FactorySpawnerSavedProperties& spawner = GetOrCreateSpawnerSavedPropertiesByResourceType(resource);
    // Only the cost starts over; tier and progress stay as they are.
    spawner.NumberOfManualSpawns = 0;
    NotifyState(resource);
    Analytics::LogEvent(
        "factory_reset",
        {{"id", ToText(resource)}, {"content", int64_t{spawner.NumberOfSpawnResetToday}}, {"value", price}});
}

} // namespace zt
