/*
 * Holds the global currencies, nobels and claimed prestige points, and answers for purchases,
 * balances and rewards in these and in the active location's resources. Calls for a global
 * currency work on the observables here; the others go to the active location, which may be
 * absent. AttemptPurchase takes the payment first and then raises ResourceChanged, the same event
 * that passes on the changes reported by locations.
 */
#include "game/economy/GameManager.h"

#include "base/StackTrace.h"
#include "game/core/GameClock.h"
#include "game/core/GameFeatures.h"
#include "game/core/RewardType.h"
#include "game/core/config/UISettings.h"
#include "game/economy/Location.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/lab/config/ScientistConfig.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/progression/config/Goal.h"
#include "game/progression/config/MinigameConfig.h"
#include "game/saves/HistoricalStatsSavedProperties.h"

namespace zt {
namespace {

// Looked up on each call, so that callers follow a change of location.
Ref<Location> ActiveLocation() { return LocationsManager::Instance()->ActiveLocation; }

bool Spend(Observable<BigDouble>& stock, BigDouble cost) {
    // A cost equal to the stock can be paid and leaves 0; when the stock falls short it is not
    // touched.
    if (!(stock.Value() >= cost)) return false;
    stock.Set(stock.Value() - cost);
    return true;
}

} // namespace

// The stats exist from the start, so they can be used before a save is loaded.
GameManager::GameManager() : HistoricalStats(std::make_shared<HistoricalStatsSavedProperties>()) {}

void GameManager::Describe(Fields& fields) {
    FIELDS(IsFirstSession, UISettings, Minigames, StartingGameTick, MusclesConfig, ScientistsConfig, GameFeatures,
           Eras);
}

void GameManager::Awake() {
    Singleton::Awake();
    // Listening to the observable covers each way the points are set, be it loading, earning or
    // spending, and the stack trace shows which one it was.
    ClaimedPrestigePoints.Changed.Subscribe(this, [](const BigDouble& points) {
        if (points.IsNaN())
            throw Error(ErrorKind::InvalidOperation,
                        "Claimed Prestige Points was set to NaN. Stack trace: " + StackTrace());
    });
    // The event belongs to the class, not to one location, so a single subscription is enough.
    Location::ZTResourceChanged.Subscribe(this, &GameManager::RaiseResourceChanged);
}

void GameManager::RaiseResourceChanged(const ZTResourceChangedArgs& args) { ResourceChanged.Raise(args); }

void GameManager::IncreaseNobels(BigDouble amount) { Nobels.Set(Nobels.Value() + amount); }

void GameManager::IncreaseClaimedPrestigePoints(BigDouble amount) {
    ClaimedPrestigePoints.Set(ClaimedPrestigePoints.Value() + amount);
}

void GameManager::LoadPrestigePoints(BigDouble claimedTalentPoints) { ClaimedPrestigePoints.Set(claimedTalentPoints); }

void GameManager::LoadNobels(BigDouble nobels) { Nobels.Set(nobels); }

bool GameManager::IsPrestigePurchasePossible(BigDouble cost) const { return ClaimedPrestigePoints.Value() >= cost; }

// Raises no ResourceChanged itself; that happens only when the purchase goes through
// AttemptPurchase.
bool GameManager::AttemptPrestigePurchase(BigDouble cost) { return Spend(ClaimedPrestigePoints, cost); }

bool GameManager::IsNobelsPurchasePossible(BigDouble cost) const { return Nobels.Value() >= cost; }

bool GameManager::AttemptNobelsPurchase(BigDouble cost) { return Spend(Nobels, cost); }

BigDouble GameManager::GetClaimedAndUnclaimedPrestigePoints() const {
    BigDouble total = ClaimedPrestigePoints.Value();
    // Adds the unclaimed points of each location's record, not just the active one: 10 claimed
    // with 3 and 4 unclaimed make 17.
    for (const auto& record : LocationsManager::Instance()->GetAllLocationsSavedProperties())
        total += record->UnclaimedPrestigePoints;
    return total;
}

bool GameManager::AttemptPurchase(RequirementType costType, BigDouble cost) {
    bool paid = false;
    if (costType == RequirementType::Nobels) {
        paid = AttemptNobelsPurchase(cost);
    } else if (costType == RequirementType::Prestige) {
        paid = AttemptPrestigePurchase(cost);
    } else if (Ref<Location> location = ActiveLocation(); location && !cost.IsNaN()) {
        paid = location->AttemptPurchaseLocalCurrencyPurchase(costType, cost);
    }
    // Raised after the payment, so the amount is what remains: paying 30 out of 100 nobels reports
    // 70 and a change of -30.
    if (paid)
        RaiseResourceChanged({ZTResource::ReqruiementsToResourceType(costType), GetCurrencyAmount(costType), -cost});
    return paid;
}

bool GameManager::AttemptPurchase(ZTResourceTypes resourceType, BigDouble cost) {
    Ref<Location> location = ActiveLocation();
    // Unlike the overload for cost types, this one sends nobels and prestige to the location as
    // well.
    if (!location || !location->AttemptPurchaseLocalResourcePurchase(resourceType, cost)) return false;
    RaiseResourceChanged({resourceType, GetResourceAmount(resourceType), -cost});
    return true;
}

bool GameManager::IsPurchasePossible(RequirementType costType, BigDouble cost) const {
    return !cost.IsNaN() && IsPurchasePossible(ZTResource::ReqruiementsToResourceType(costType), cost);
}

bool GameManager::IsPurchasePossible(ZTResourceTypes resourceType, BigDouble costAmount) const {
    // The global currencies come first because they can be checked without an active location.
    if (resourceType == ZTResourceTypes::ClaimedPrestige) return IsPrestigePurchasePossible(costAmount);
    if (resourceType == ZTResourceTypes::Nobels) return IsNobelsPurchasePossible(costAmount);

    Ref<Location> location = ActiveLocation();
    if (!location) return false;
    // The location has its own check for these two; other resources are compared with the held
    // amount below.
    if (resourceType == ZTResourceTypes::Cash || resourceType == ZTResourceTypes::Research)
        return location->IsPurchasePossible(ZTResource::ResourceTypeToRequirements(resourceType), costAmount);
    BigDouble held = location->GetZTResource(resourceType);
    // A negative cost turns the comparison round: for -5, a held -8 is enough and a held 3 is not.
    return costAmount >= 0 ? held >= costAmount : held <= costAmount;
}

BigDouble GameManager::GetCurrencyAmount(RequirementType costType) const {
    return GetResourceAmount(ZTResource::ReqruiementsToResourceType(costType));
}

BigDouble GameManager::GetResourceAmount(ZTResourceTypes resourceType) const {
    if (resourceType == ZTResourceTypes::ClaimedPrestige) return ClaimedPrestigePoints.Value();
    if (resourceType == ZTResourceTypes::Nobels) return Nobels.Value();
    Ref<Location> location = ActiveLocation();
    // Without an active location the balance reads as zero.
    return location ? location->GetBalance(resourceType) : BigDouble();
}

// Apart from nobels, each reward goes to the active location, so there must be one when this is
// called.
void GameManager::GrantReward(RewardType rewardType, BigDouble rewardAmount) {
    switch (rewardType) {
    case RewardType::Money: return ActiveLocation()->IncreaseMoney(rewardAmount);
    case RewardType::Vials: return ActiveLocation()->IncreaseResearchPoints(rewardAmount);
    case RewardType::Nobels: return IncreaseNobels(rewardAmount);
    default: return ActiveLocation()->ChangeResource(ZTResource::RewardToResourceType(rewardType), rewardAmount);
    }
}

std::vector<Ref<MinigameConfig>> GameManager::GetActiveMinigames() const {
    std::vector<Ref<MinigameConfig>> active = Minigames;
    // Filters a copy, so the configured list keeps its inactive minigames.
    std::erase_if(active, [](const Ref<MinigameConfig>& minigame) { return !minigame->RuntimeIsActive(); });
    return active;
}

// The former time scale is not stored here, so whoever resumes the game must set one.
void GameManager::PauseGame() { Time::SetScale(0); }

} // namespace zt
