/*
 * Decides when a zone can be unlocked or upgraded, takes the payment and carries out the change.
 * Queries for the interface are kept apart from the Attempt methods, which spend. Level is the
 * index into the upgrade list throughout: entry 0 holds the price and inventions for going from
 * level 0 to 1, and a level equal to the list's size is the maximum. A finished upgrade raises
 * ZoneUpgraded, on which the consumer manager works out rewards and load again.
 */
#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/core/Analytics.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/hud/animation/AnimationUtils.h"
#include "game/inventory/FactoryManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"

namespace zt {

std::optional<BigDouble> BuildingZone::GetUnlockRate() const {
    switch (_baseCostType) {
    case RequirementType::TotalFactoryProduction:
        return Ref(_location->GetSaveable<FactoryManager>())->GetTotalProductsSpawnRate().TotalSpawnRate;
    // The fill per second is compared as a rate per minute: 0.5 a second counts as 30.
    case RequirementType::LocationResearchRate: return _location->Lab->LabManager->GetFillPerSecond() * 60;
    case RequirementType::LocationEarningRate: return _location->RevenuePerTick * 2;
    default: return {};
    }
}

bool BuildingZone::IsUnlockPossible() const {
    // A rate has only to be reached and nothing is spent. A zone that is paid for must be
    // affordable and also waits until no building slot is left.
    if (std::optional<BigDouble> rate = GetUnlockRate()) return *rate >= _baseCost;
    return GameManager::Instance()->IsPurchasePossible(_baseCostType, _baseCost) &&
           !_consumerManager->IsBuildingSlotAvailable();
}

bool BuildingZone::AttemptUnlock() {
    // Stops a second call from paying again for an open zone.
    if (IsUnlocked.Value()) return false;
    std::optional<BigDouble> rate = GetUnlockRate();
    // AttemptPurchase takes the money when it succeeds, so nothing after this line may refuse the
    // unlock.
    bool isMet = rate ? *rate >= _baseCost : GameManager::Instance()->AttemptPurchase(_baseCostType, _baseCost);
    if (!isMet) return false;
    Analytics::LogNeighborhoodUnlock(Id);
    // The listener set in Initialize refreshes the sign and raises ZoneUnlocked from here.
    IsUnlocked.Set(true);
    return true;
}

void BuildingZone::OnUnlockClick() { _consumerManager->RequestWidgetOpen(WidgetMode::ManageZone, Id); }

// With two upgrades, levels 0 and 1 can still rise and level 2 is the maximum.
bool BuildingZone::IsMaxLevel() const { return Level.Value() >= UpgradeCount(); }

ZTCost BuildingZone::GetNextLevelCost() const {
    // GetNextLevel gives -1 at the maximum, where reading the list by level would run past its
    // end.
    if (GetNextLevel() <= 0) return {BigDouble::NaN(), RequirementType::Coin};
    const ZoneUpgradeInventionRequirements& upgrade = _upgradeInventionRequirements[Level.Value()];
    return {upgrade.UpgradeCost, upgrade.CostType};
}

const ZoneUpgradeInventionRequirements* BuildingZone::GetRequiredInventions() const {
    // The pointer leads into the zone's own list, so it must not be kept beyond a new Initialize.
    return IsUnlocked.Value() && !IsMaxLevel() ? &At(_upgradeInventionRequirements, Level.Value()) : nullptr;
}

float BuildingZone::GetPowerNeededForUpgrade() const {
    // An upgrade asks for as much spare power as the zone draws now: a load of 40 needs 40 to
    // spare.
    return IsMaxLevel() ? std::numeric_limits<float>::quiet_NaN() : GetCurrentZoneLoad();
}

BuildingZone::SparePower BuildingZone::GetRatio() const {
    // With 100 produced and 70 in use, 30 is spare; against a zone load of 40 the ratio is 0.75,
    // too little. At the maximum the ratio is not a number and fails any >= test.
    float spare = (_location->CurrentPower.Total() - _location->RuntimeLoad().Total()).ToFloat();
    return {spare, spare / GetPowerNeededForUpgrade()};
}

ZoneUpgradePossibleResult BuildingZone::GetIsUpgradeableResult() const {
    using Reason = ZoneUpgradePossibleResult::ZoneUpgradeLimitReason;
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    Ref<GameManager> game = GameManager::Instance();
    const LocationAsset* location = _location->LocationAsset;

    ZoneUpgradePossibleResult result;
    result.Occupants = HouseCount();
    result.MaxOccupancy = GetMaximumCapacity();
    // The two early returns carry just the occupancy and a reason. The maximum must be ruled out
    // before the list is read by level below.
    if (!inventions->IsPlantUpgradeActive(PlantUpgrades::UpgradeableNeighborhoods1, UpgradeScope::Either, location)) {
        result.UpgradeLimitReason = Reason::NoUpgradeableZonesAbility;
        return result;
    }
    if (IsMaxLevel()) {
        result.UpgradeLimitReason = Reason::IsMaxLevel;
        return result;
    }

    // Goes through all the requirements without stopping, so that the result can show both what is
    // met and what is missing.
    for (const auto& [prototype, level] : At(_upgradeInventionRequirements, Level.Value()).InventionRequirements) {
        bool isMet = inventions->GetInvention(prototype)->GetLevel(location) >= level;
        (isMet ? result.FulfilledUpgrades : result.MissingUpgrades).push_back(prototype);
    }
    SparePower power = GetRatio();
    ZTCost cost = GetNextLevelCost();
    result.RequiredPower = GetPowerNeededForUpgrade();
    result.AvailablePower = power.Spare;
    result.PowerRatio = power.Ratio;
    result.ResourceAmount = game->GetCurrencyAmount(cost.CostType);
    result.ResourceRequirements = cost.Amount;
    result.ResourceCostType = cost.CostType;
    result.IsFull = IsFull();
    if (const auto* boosts = _consumerManager->GetAttributeConsumerBoostsByZone(Id)) result.Boosts = *boosts;
    // Power, price, inventions and occupancy are judged here together; a failure among them leaves
    // UpgradeLimitReason as it was and shows in the other fields.
    result.IsUpgradePossible = IsUpgradePossible();
    return result;
}

bool BuildingZone::IsUpgradePossible() const {
    const LocationAsset* location = _location->LocationAsset;
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    // The maximum is excluded before the list is read by level, and a zone with free plots can't
    // be upgraded whatever it can afford.
    if (!IsFull() || IsMaxLevel() ||
        !inventions->IsPlantUpgradeActive(PlantUpgrades::UpgradeableNeighborhoods1, UpgradeScope::Either, location))
        return false;
    for (const auto& [prototype, level] : At(_upgradeInventionRequirements, Level.Value()).InventionRequirements) {
        if (inventions->GetInvention(prototype)->GetLevel(location) < level) return false;
    }
    ZTCost cost = GetNextLevelCost();
    // The ratio comes last because it adds up the load of each house in the zone.
    return GameManager::Instance()->IsPurchasePossible(cost.CostType, cost.Amount) && GetRatio().Ratio >= 1;
}

bool BuildingZone::AttemptZoneUpgrade() {
    // Read before the level rises, as the price is looked up by the current level.
    ZTCost cost = GetNextLevelCost();
    if (!GameManager::Instance()->AttemptPurchase(cost.CostType, cost.Amount)) return false;
    GameManager::Instance()->GameFeatures->UnlockHasUpgradedZone();
    // Houses and listeners come after this, so a load worked out in answer to ZoneUpgraded already
    // uses the new level.
    Level.Set(Level.Value() + 1);
    // The sound waits two seconds in a routine of its own; the upgrade itself goes on at once.
    StartRoutine(AnimationUtils::WaitAndDo(
        Seconds(2), [] { AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::Fireworks); }));
    for (const Ref<Building>& house : Buildings) {
        if (house) house->Upgrade();
    }
    ZoneUpgraded.Raise(this);
    Analytics::LogEvent("neighborhood_upgrade", {{"id", int64_t{Id}}, {"level", int64_t{Level.Value()}}});
    return true;
}

void BuildingZone::OnUpgradeClick() {
    // The full check belongs here, since AttemptZoneUpgrade looks at the price alone.
    if (IsUpgradePossible()) AttemptZoneUpgrade();
}

} // namespace zt
