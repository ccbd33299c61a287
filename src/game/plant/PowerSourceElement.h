/*
 * Holds the part of a turbine that doesn't depend on how it is driven. The base class keeps rank,
 * tier, price and fortifications, and refreshes the labels and the buy button; a derived class
 * supplies output and power, and handles loading, saving and the prestige reset. The thresholds in
 * m_rankUpgrades shape the whole progression, since they give the tiers, their bonuses and the
 * highest rank. Initialize has to be called before buying or fortifying.
 */
#pragma once

#include "game/core/Observable.h"
#include "game/plant/BuyMode.h"
#include "game/plant/config/PowerSourcePrototype.h"
#include "game/progression/IFortifiable.h"

namespace zt {

class AnimationSequencer;
class Animator;
class FortificationManager;
class ITierComponent;
class Location;
class ParticleSystem;
class PowerPlant;
class PrestigeResetSettings;
struct BoostSummary;
struct PowerSourceSavedProperties;

// What every turbine has, however it is driven: a slot, a rank bought with cash, a tier, and fortifications.
class PowerSourceElement : public Component, public IFortifiable {
public:
    // Lies below any real threshold, so test for it before using the result as a level.
    static constexpr int NO_RANK_UPGRADE = INT32_MIN;

    void Describe(Fields& fields) override;
    // Also adds the turbine to the plant's ActiveTurbines, so a second call would list it twice.
    virtual void Initialize(Location* location, PowerPlant* powerPlant, int index);
    // The plant calls this after Initialize, and only for a slot that has a record.
    virtual void Load(std::shared_ptr<PowerSourceSavedProperties> loadedProperties) = 0;
    virtual std::shared_ptr<PowerSourceSavedProperties> GetSavedProperties() = 0;
    virtual void PrestigeReset(const PrestigeResetSettings* resetSettings) = 0;

    // In watts.
    float GetMaximumOutput() const { return GetMaximumOutput(Rank.Value()); }
    // Takes a rank so that levels can be compared without touching Rank: the purchase display
    // subtracts the output at one rank lower from the present one.
    virtual float GetMaximumOutput(int rank) const = 0;
    float GetPower() const { return GetPower(Rank.Value()); }
    virtual float GetPower(int rank) const = 0;
    virtual float GetIdlePower() const = 0;
    virtual void SetPostIdleProgressionState(bool isRunning) = 0;
    virtual Ref<Animator> GuideAnimator() const = 0;

    std::string UID() const override;
    int GetFortifiedTier(const LocationAsset* location) const override;
    // Not a number once every tier is fortified.
    FortificationCostItem GetFortificationCost(const LocationAsset* location) const override;
    std::string GetFortificationName() const override;
    bool AttemptFortify(const LocationAsset* location) override;
    // Turbines don't answer these two: they throw.
    int GetMaxFortificationLevel(const LocationAsset* location) const override;
    bool IsMaxFortificationLevel(const LocationAsset* location) const override;

    void OnBuyClick();
    // Must run again whenever the rank, the discount or the buy mode changes, and in Max mode when
    // the money does.
    void UpdateBuyCost();
    // Not a number at the last level.
    BigDouble BuyCost() const { return _nextBuyCost.Value(); }
    bool IsUpgradePossible() const;
    // A rank beyond the last threshold counts as finished too, since the difference is then
    // negative.
    bool IsMaxLevel() const { return LevelsToMax() <= 0; }
    int LevelsToMax() const { return MaxRank() - Rank.Value(); }
    int GetNextRankUpgrade() const;
    int GetPreviousRankUpgrade() const;
    int GetTierMinimumRank(int tier) const;
    int TierCount() const { return static_cast<int>(m_rankUpgrades.size()); }
    const Ref<Button>& GetBuyButton() const { return BuyButton; }
    const Ref<Label>& GetPowerLabel() const { return PowerLabel; }

    // Copied from the location's prototype for this slot in Initialize.
    zt::ElementProperties ElementProperties;
    // Counted from 0 at the top floor; it picks the slot's prices and the turbine's place in the
    // saved list.
    int Index = 0;
    // After Initialize, setting this reprices the next level and updates Tier, so Tier needs no
    // separate call.
    Observable<int> Rank;
    // How many thresholds the rank has reached.
    int Tier = 0;

    // Shared by all turbines and carries no argument, so a listener can't tell from it which one
    // was upgraded.
    static inline Event<> TurbineUpgradedWhileActive;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The last threshold is also the highest rank: levels 10, 25 and 50 give 50. Without
    // thresholds it is 0, and nothing can be bought.
    int MaxRank() const { return GetTierMinimumRank(TierCount()); }
    float TierBonus(int tier) const;

    Ref<Location> _location;
    Ref<PowerPlant> _powerPlant;
    // Holds the number of fortifications, which has no other copy in this class.
    std::shared_ptr<PowerSourceSavedProperties> _savedProperties;

private:
    void ApplyBuyMode(BuyMode buyMode);
    BoostSummary GetDiscount() const;
    BigDouble GetLevelPrice() const;
    void ShowBuyCost();
    void UpdateButtonState();
    void OnMoneyChanged();
    void OnDiscountChanged();
    void OnRankChanged();
    void ChangeTier(int tier, FortifiableChangedType change);
    void ShowTier(int tier);
    void NotifyFortification(FortifiableChangedType change);
    bool IsFullyFortified() const;
    void CelebratePurchase(int levels, int previousTier);

    // Must be in ascending order of level: the search for the next threshold and the highest rank
    // both depend on it. Entry 0 belongs to tier 1.
    std::vector<RankUpgrade> m_rankUpgrades;
    Ref<Label> PowerLabel;
    Ref<Label> BuyCostLabel;
    Ref<Label> m_maximumOutputLabel;
    Ref<Label> m_maximumOutputLabelHighlight;
    Ref<AnimationSequencer> m_maxOutputIncreaseTextAnimation;
    Ref<Button> BuyButton;
    Ref<ParticleSystem> m_revenueParticles;
    Prefab m_upgradePowerFadingParticlePrefab;
    Ref<GameObject> m_upgradeParticleWrapper;
    Ref<GameObject> _levelsToBuyParticleWrapper;
    Prefab m_upgradeTierParticlePrefab;
    Ref<GameObject> m_upgradeTierParticleWrapper;
    Ref<AnimationSequencer> _tierCelebration;
    Ref<Label> _buyModeLevelsLabel;
    Ref<AnimationSequencer> _buyModeShow;
    Ref<AnimationSequencer> _buyModeHide;

    std::vector<Ref<ITierComponent>> _tierComponents;
    // Null until Initialize; OnDestroy uses that to tell whether there is anything to unregister.
    Ref<FortificationManager> _fortificationManager;
    Event<int> m_tierUpgraded;
    BuyMode _buyMode = BuyMode::Single;
    Observable<BigDouble> _nextBuyCost;
    int _levelsToMax = 0;
    // Updated only in the modes that buy several levels, so in Single mode it may be out of date
    // and OnBuyClick uses 1 instead.
    int _levelsToBuy = 0;
    // Output of zero or more differs from -1, so the first Update fills the label even for an idle
    // turbine.
    float _shownPower = -1;
    float _shownMaximumOutput = -1;
};

} // namespace zt
