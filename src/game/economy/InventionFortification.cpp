/*
 * Lets the player pay to secure an invention's level in a location, so that a reset can fall back
 * to it. The stored tier is turned into a level either through the predefined tier list or,
 * without one, by using the tier as the level itself. GetFortificationCost prices the next tier,
 * AttemptFortify pays for it and stores it, and ResetInvention later reads it to choose between
 * removing the claim and keeping a level.
 */
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/FortificationManager.h"
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {
namespace {

// Without predefined tiers, fortifying costs this many prestige points for each unit of the next level's price.
constexpr int FORTIFICATION_COST_FACTOR = 10;

} // namespace

void Invention::SetFortificationForLocation(int locationID, int tier) { _fortifiedLocationsLevels[locationID] = tier; }

int Invention::GetFortifiedTier(const LocationAsset* location) const {
    return _fortifiedLocationsLevels.GetOr(location->ID, -1);
}

int Invention::GetFortifiedLevel(const LocationAsset* location) const {
    return GetFortificationLevelByGoal(location, GetFortifiedTier(location));
}

// With tiers at levels 10, 25 and 50, goal 1 gives 25; without predefined tiers it gives 1. The
// early return lets -1, not fortified, through without a lookup.
int Invention::GetFortificationLevelByGoal(const LocationAsset* location, int goal) const {
    if (goal < 0) return goal;
    const InventionLocationSettingsAsset& settings = *GetInventionLocationSettings(location);
    return settings.HasPredefinedFortificationTiers ? At(settings.FortificationTiers, goal).Level : goal;
}

int Invention::GetMaxFortificationLevel(const LocationAsset* location) const {
    const InventionLocationSettingsAsset& settings = *GetInventionLocationSettings(location);
    if (!settings.HasPredefinedFortificationTiers) return GetMaxLevel(location);
    return At(settings.FortificationTiers, std::ssize(settings.FortificationTiers) - 1).Level;
}

// A maximum of -1 means no limit, and without that test every level would count as the maximum.
bool Invention::IsMaxFortificationLevel(const LocationAsset* location) const {
    int maximum = GetMaxFortificationLevel(location);
    return maximum != -1 && GetFortifiedLevel(location) >= maximum;
}

int Invention::GetNextFortificationLevel(const LocationAsset* location) const {
    if (IsMaxFortificationLevel(location)) return -1;
    return GetFortificationLevelByGoal(location, GetFortifiedTier(location) + 1);
}

FortificationCostItem Invention::GetFortificationCost(const LocationAsset* location) const {
    if (IsMaxFortificationLevel(location)) return {-1, BigDouble::NaN(), RequirementType::NA};
    const InventionLocationSettingsAsset& settings = *GetInventionLocationSettings(location);
    int nextTier = GetFortifiedTier(location) + 1;
    if (settings.HasPredefinedFortificationTiers) return At(settings.FortificationTiers, nextTier);
    // The price of the next unclaimed level is the basis: 250 there makes 2500 prestige points
    // here.
    return {nextTier, GetCost(location).Amount * FORTIFICATION_COST_FACTOR, RequirementType::Prestige};
}

bool Invention::IsFortificationPossible(const LocationAsset* location) const {
    FortificationCostItem next = GetFortificationCost(location);
    // At the maximum the required level is -1, which any level meets, so it is the price that has
    // to rule the purchase out.
    return next.Cost > -1 && GetLevel(location) >= next.Level &&
           GameManager::Instance()->IsPurchasePossible(next.CostType, next.Cost);
}

bool Invention::AttemptFortify(const LocationAsset* location) {
    FortificationCostItem next = GetFortificationCost(location);
    if (!GameManager::Instance()->AttemptPurchase(next.CostType, next.Cost)) return false;
    // Stored only after the payment succeeds, and before the notification, so that whoever is told
    // can read the new tier.
    SetFortificationForLocation(location->ID, GetFortifiedTier(location) + 1);
    FortificationManager::Instance()->NotifyFortifiablesChanges(this, {this, FortifiableChangedType::Fortified});
    return true;
}

FortifiableChangedType Invention::ResetInvention(const LocationAsset* location, const PrestigeResetSettings* settings) {
    // Without a fortified tier there is no level to fall back to, so the claim goes even when
    // fortified inventions are spared.
    if (settings->ShouldReset(ResettableType::Fortifiable) || GetFortifiedTier(location) < 0) {
        _claimedLocationsLevels.erase(location->ID);
        return FortifiableChangedType::Destroyed;
    }
    // Read before Downgrade overwrites it. Level 40 with a kept level of 25 ends at 25 and reports
    // Downgraded; level 25 stays and reports None.
    int previousLevel = GetLevel(location);
    int keptLevel = GetFortifiedLevel(location);
    Downgrade(location, keptLevel);
    return keptLevel < previousLevel ? FortifiableChangedType::Downgraded : FortifiableChangedType::None;
}

} // namespace zt
