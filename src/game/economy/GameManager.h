#pragma once

#include "game/core/Observable.h"
#include "game/core/Singleton.h"
#include "game/economy/RequirementType.h"
#include "game/economy/ResourceChangedEvent.h"

namespace zt {

class Eras;
class GameClock;
class GameFeatures;
class MinigameConfig;
class MusclesConfig;
class ScientistConfig;
class UISettings;
enum class RewardType;
struct HistoricalStatsSavedProperties;

// What belongs to the whole game: the global currencies, the clock's counters, shared configuration and the history.
// It pays for purchases in any currency, leaving the local ones to the active location.
class GameManager : public Singleton<GameManager> {
public:
    GameManager();
    void Describe(Fields& fields) override;

    void IncreaseNobels(BigDouble amount);
    void IncreaseClaimedPrestigePoints(BigDouble amount);
    void LoadPrestigePoints(BigDouble claimedTalentPoints);
    void LoadNobels(BigDouble nobels);
    bool IsPrestigePurchasePossible(BigDouble cost) const;
    bool AttemptPrestigePurchase(BigDouble cost);
    bool IsNobelsPurchasePossible(BigDouble cost) const;
    bool AttemptNobelsPurchase(BigDouble cost);
    // Each location's unclaimed points count as of its last save.
    BigDouble GetClaimedAndUnclaimedPrestigePoints() const;

    // A negative cost is a refund; one that is not a number is refused.
    bool AttemptPurchase(RequirementType costType, BigDouble cost);
    bool AttemptPurchase(ZTResourceTypes resourceType, BigDouble cost);
    // For a special resource, a negative cost asks for a balance at or below it.
    bool IsPurchasePossible(RequirementType costType, BigDouble cost) const;
    bool IsPurchasePossible(ZTResourceTypes resourceType, BigDouble costAmount) const;
    // A local currency reads 0 while no location is active.
    BigDouble GetCurrencyAmount(RequirementType costType) const;
    BigDouble GetResourceAmount(ZTResourceTypes resourceType) const;
    void GrantReward(RewardType rewardType, BigDouble rewardAmount);

    std::vector<Ref<MinigameConfig>> GetActiveMinigames() const;
    void PauseGame();

    bool IsFirstSession = true;
    Ref<zt::UISettings> UISettings;
    std::vector<Ref<MinigameConfig>> Minigames;
    Observable<BigDouble> ClaimedPrestigePoints;
    Observable<BigDouble> Nobels;
    int64_t StartingGameTick = 0;
    int64_t CurrentGameTick = 0;
    int64_t FirstTick = 0;
    int64_t CurrentWorldTick = 0;
    Ref<zt::GameClock> GameClock;
    Ref<zt::MusclesConfig> MusclesConfig;
    Ref<ScientistConfig> ScientistsConfig;
    Ref<zt::GameFeatures> GameFeatures;
    Ref<zt::Eras> Eras;
    std::shared_ptr<HistoricalStatsSavedProperties> HistoricalStats;

    Event<> ApplicationPaused;
    // Every change of every resource.
    ResourceChangedEvent ResourceChanged;

private:
    void Awake() override;
    void RaiseResourceChanged(const ZTResourceChangedArgs& args);
};

} // namespace zt
