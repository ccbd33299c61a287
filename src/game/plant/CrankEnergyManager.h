#pragma once

#include "game/core/SharedRecords.h"
#include "game/plant/IFuelManager.h"

namespace zt {

class Animator;
class CrankSettings;
class CrankTurbine;
class GameFeatures;
class GuideManager;
class MuscleArea;
class SpriteRenderer;
struct JuiceForecast;

// One location's stock of crank juice, with its auto-buyer and the machine that shows it.
class CrankEnergyManager : public Component, public IFuelManager {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location) override;
    FuelEstimate GetRealWorldTimeEstimate(TimeSpan timeLimit, bool ignoreCurrentBottles) const override;
    BigDouble GetFueldToSpendByIdleTime(double idleSecondsPassed) const override;
    void SpendFuel(BigDouble amountToSpend) override;
    BigDouble GetFuel() const override { return m_bottles; }
    bool Load(const IFuelSavedProperties* loadedProperties) override;
    void PrestigeReset(bool isHardReset) override;
    BigDouble GetMaxCapacity(std::optional<int> inventionLevel = {},
                             std::optional<int> abilityLevel = {}) const override;
    std::shared_ptr<IFuelSavedProperties> GetSavedProperties() const override;
    void SetStartingFuel(int startingFuel) override { SetBottles(startingFuel); }

    BigDouble GetBottlePurchaseCost() const;
    // No more than fit; buying none succeeds.
    bool BuyBottles(BigDouble numberOfBottles);
    void BuyMaxBottles();
    // Both count on the thirsty muscles drinking at once.
    BigDouble GetMaximumPurchasableBottles() const;
    bool IsBottlePurchasePossible(BigDouble numberOfBottles) const;
    // False when there was nothing to take.
    bool ConsumeBottles(BigDouble bottlesToConsume);

    void AddMuscle(MuscleArea* seat);
    void RemoveMuscle(MuscleArea* seat);
    const std::vector<Ref<MuscleArea>>& ActiveMuscles() const { return m_activeMuscles; }
    int GetThirstyMusclesCount() const;
    bool AreMusclesHired() const;

    bool IsAutoBuyerActive() const;
    bool CanChangeAmount(int changeAmount) const;
    bool AttemptChangeAutoAmount(int changeAmount);
    // Above 1 while a purchase is overdue.
    float TimeToBuyRatio() const { return _timeToBuyRatio; }

    bool HasLevelSprites() const { return !_levelToSprites.empty(); }
    // Which of the capacity pictures shows; -1 for none.
    int GetLevel() const;
    void OnClick();

    // Seconds until the juice runs out, and the share of the drinking that the auto-buyer covers.
    Observable<double> ZeroTime;
    Observable<float> IdlePercentage;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    Task<> RunOnceActive();
    void SetBottles(BigDouble bottles);
    BigDouble GetRoomForBottles() const;
    JuiceForecast Forecast() const;
    void SetZeroTime();

    void InitializeMachine();
    void OnBottlesChanged(const VariableChangedEventArgs<BigDouble>& change);
    void ShowStock();
    void SetSpriteByCapacity();
    void UpdateDorozi();

    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<Sprite> _juiceQuantitySprites;
    std::vector<LevelToSprite> _levelToSprites;
    bool _showQuantityLabel = true;
    Ref<Label> m_quantityLabel;
    Ref<GameObject> m_visualWrapper;
    Ref<GameFeatures> m_gameFeatures;
    Ref<Animator> _guideAnimator;
    Ref<GameObject> m_doroziSprite;

    Ref<Location> _location;
    Ref<CrankSettings> m_crankSettings;
    Ref<GuideManager> _guideManager;
    Ref<CrankTurbine> m_firstTurbine;
    BigDouble m_bottles;
    std::vector<Ref<MuscleArea>> m_activeMuscles;
    float _autoBuyerSecondsToBuy = 60;
    float _autoBuyerSecondsPassed = 0;
    float _timeToBuyRatio = 0;
    float _timeToNextAutoBuy = 0;
    float _autoJuiceBuyerTickCounter = 0;
    DateTime _lastBottleUsedEffectPlayTime;
    bool _isInitialized = false;
};

} // namespace zt
