/*
 * Runs a turbine's purchases, tiers and fortifications. Rank drives most of it: a purchase takes
 * the money and raises Rank, whose change event reprices the next purchase and moves Tier to match
 * the thresholds reached. Changes of money, discount and buy mode, and the game tick, refresh the
 * price or just the button. Fortifications are separate: they are paid for through GameManager and
 * counted in the saved record. Initialize must run first, as it supplies the location, the slot's
 * prices and the record.
 */
#include "game/plant/PowerSourceElement.h"

#include "game/core/GameClock.h"
#include "game/core/LifecycleHelper.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/TurbinePrices.h"
#include "game/plant/ui/BuyModeToggle.h"
#include "game/plant/visuals/TierComponents.h"
#include "game/progression/FortificationManager.h"

namespace zt {

void PowerSourceElement::Awake() {
    _tierComponents = GetObject().GetComponentsInChildren<ITierComponent>(Search::IncludeInactive);
}

void PowerSourceElement::Initialize(Location* location, PowerPlant* powerPlant, int index) {
    _fortificationManager = FortificationManager::Instance();
    _location = location;
    _powerPlant = powerPlant;
    powerPlant->ActiveTurbines.push_back(this);
    Index = index;
    // Costs belong to the slot, so this must be set before ApplyBuyMode works out the first price.
    ElementProperties = At(location->LocationAsset->PowerSourcePrototype->ElementProperties, index);
    // A record that is already there is kept; otherwise a blank one lets fortification work on a
    // fresh turbine.
    if (!_savedProperties) _savedProperties = std::make_shared<PowerSourceSavedProperties>();

    Ref<BuyModeToggle> toggle = BuyModeToggle::Instance();
    ApplyBuyMode(toggle ? toggle->GetBuyMode() : BuyMode::Single);

    location->MoneyChanged.Subscribe(this, &PowerSourceElement::OnMoneyChanged);
    UpgradesNotificationService::Instance()->SubscribeToBoostAttribute(BoostAttribute::LowerTurbineUpgradeCost, this,
                                                                       &PowerSourceElement::OnDiscountChanged);
    GameManager::Instance()->GameClock->GameTickPassed.Subscribe(this, &PowerSourceElement::UpdateButtonState);
    m_tierUpgraded.Subscribe(this, &PowerSourceElement::ShowTier);
    Rank.ChangedWithoutVariables.Subscribe(this, &PowerSourceElement::OnRankChanged);
    BuyModeToggle::BuyModeChanged.Subscribe(this, &PowerSourceElement::ApplyBuyMode);
    // No tier event has been raised yet, so the visuals are given the starting tier directly.
    ShowTier(Tier);

    // Registered before the notice goes out, so the manager already knows the turbine that the
    // notice names.
    _fortificationManager->RegisterFortifiable(this, location->LocationAsset);
    NotifyFortification(FortifiableChangedType::Created);
}

void PowerSourceElement::OnDestroy() {
    // Without a manager Initialize never ran, and there is no registration to undo.
    if (LifecycleHelper::IsQuitting() || !_fortificationManager) return;
    _fortificationManager->UnregisterFortifiable(this);
    NotifyFortification(FortifiableChangedType::Destroyed);
}

int PowerSourceElement::GetNextRankUpgrade() const {
    // Takes the first match, so the thresholds must be in ascending order. With levels 10 and 25,
    // rank 10 gives 25, and rank 25 gives NO_RANK_UPGRADE.
    auto* next = FindIf(m_rankUpgrades, [&](const RankUpgrade& upgrade) { return upgrade.Level > Rank.Value(); });
    return next ? next->Level : NO_RANK_UPGRADE;
}

int PowerSourceElement::GetPreviousRankUpgrade() const {
    // Searches from the top for the highest threshold reached. With levels 10 and 25, rank 24
    // gives 10; below 10 the answer is 1.
    for (int i = TierCount() - 1; i >= 0; --i) {
        if (m_rankUpgrades[i].Level <= Rank.Value()) return m_rankUpgrades[i].Level;
    }
    return 1;
}

int PowerSourceElement::GetTierMinimumRank(int tier) const {
    // Tier 0 has no entry of its own, so tier n is found at n - 1.
    return tier == 0 ? 0 : At(m_rankUpgrades, tier - 1).Level;
}

float PowerSourceElement::TierBonus(int tier) const { return tier == 0 ? 1 : At(m_rankUpgrades, tier - 1).Bonus; }

void PowerSourceElement::OnRankChanged() {
    UpdateBuyCost();
    // A fall is announced once, a rise tier by tier.
    int reached = CountIf(m_rankUpgrades, [&](const RankUpgrade& upgrade) { return upgrade.Level <= Rank.Value(); });
    if (reached < Tier) ChangeTier(reached, FortifiableChangedType::Downgraded);
    while (Tier < reached) ChangeTier(Tier + 1, FortifiableChangedType::Upgraded);
}

void PowerSourceElement::ChangeTier(int tier, FortifiableChangedType change) {
    // Stored before the event and the notice, so listeners that read Tier see the new value.
    Tier = tier;
    m_tierUpgraded.Raise(tier);
    NotifyFortification(change);
}

void PowerSourceElement::ShowTier(int tier) {
    for (const Ref<ITierComponent>& component : _tierComponents) component->OnTier(tier);
}

BoostSummary PowerSourceElement::GetDiscount() const {
    return InventionsManager::Instance()->GetBoostSummaryByAttribute(
        UpgradeScope::Either, BoostAttribute::LowerTurbineUpgradeCost, _location->LocationAsset);
}

BigDouble PowerSourceElement::GetLevelPrice() const {
    double growth = ElementProperties.CostMultFactor;
    // The exponent is one above the current rank. With a starting cost of 100 and a factor of 1.1,
    // the level bought at rank 0 costs 110 and the one at rank 1 costs 121, before the discount.
    return GetDiscount().ApplyBoost(std::pow(growth, Rank.Value() + 1) * ElementProperties.StartingCost);
}

void PowerSourceElement::UpdateBuyCost() {
    // Handled first because the clamp below needs at least one level left.
    if (IsMaxLevel()) {
        _nextBuyCost.Set(BigDouble::NaN());
    } else if (_buyMode == BuyMode::Single) {
        _nextBuyCost.Set(GetLevelPrice());
    } else {
        // The discount is already in this price, so the price of several levels carries it too.
        BigDouble single = GetLevelPrice();
        float growth = ElementProperties.CostMultFactor;
        int wanted = _buyMode == BuyMode::Ten
                         ? 10
                         : TurbinePrices::AffordableLevels(single, growth, _location->GetCurrentMoney());
        _levelsToMax = LevelsToMax();
        // Ten with 4 levels left becomes 4. Max with too little money for one level still becomes
        // 1, so the player sees a price to save for.
        _levelsToBuy = Clamp(wanted, 1, _levelsToMax);
        _nextBuyCost.Set(TurbinePrices::OfLevels(single, growth, _levelsToBuy));
    }
    ShowBuyCost();
    UpdateButtonState();
}

bool PowerSourceElement::IsUpgradePossible() const {
    return !IsMaxLevel() && _location->GetCurrentMoney() >= BuyCost();
}

void PowerSourceElement::OnMoneyChanged() {
    // Only Max depends on the money held; in the other modes the price stands and just the button
    // can change.
    if (_buyMode == BuyMode::Max && BuyModeToggle::Instance()) {
        UpdateBuyCost();
    } else {
        UpdateButtonState();
    }
}

void PowerSourceElement::OnBuyClick() {
    // Paying recomputes the count in Max mode.
    int levels = _buyMode == BuyMode::Single ? 1 : _levelsToBuy;
    // Read before Rank.Set, whose event moves Tier to its new value.
    int previousTier = Tier;
    // The level check comes first, so the not-a-number price of a finished turbine never reaches
    // MakePurchase.
    if (IsMaxLevel() || !_location->MakePurchase(BuyCost())) return;
    Rank.Set(Rank.Value() + levels);
    CelebratePurchase(levels, previousTier);
    if (GetPower() > 0) TurbineUpgradedWhileActive.Raise();
    UpdateBuyCost();
}

std::string PowerSourceElement::UID() const { return std::to_string(Index); }

// Counted from 1, unlike the UID: slot 2 has UID 2 and the name #3.
std::string PowerSourceElement::GetFortificationName() const { return Format("#{0}", Index + 1); }

int PowerSourceElement::GetFortifiedTier(const LocationAsset*) const {
    // Turns the number bought into the index of the last fortified tier: 1 bought gives 0, and
    // none or no record gives -1.
    return _savedProperties ? _savedProperties->FortifiedTier - 1 : -1;
}

bool PowerSourceElement::IsFullyFortified() const {
    // One fortification for each threshold: with three thresholds, the third purchase completes
    // it.
    return _savedProperties && _savedProperties->FortifiedTier >= TierCount();
}

FortificationCostItem PowerSourceElement::GetFortificationCost(const LocationAsset* location) const {
    if (IsFullyFortified()) return {-1, BigDouble::NaN(), RequirementType::NA};
    const zt::ElementProperties& slot = At(location->PowerSourcePrototype->ElementProperties, Index);
    // The same for each fortification, and equal to the slot's first level before discount: 100
    // with a factor of 1.1 gives 110, paid in prestige currency.
    return {-1, slot.StartingCost * slot.CostMultFactor, RequirementType::Prestige};
}

bool PowerSourceElement::AttemptFortify(const LocationAsset* location) {
    if (IsFullyFortified()) return false;
    FortificationCostItem price = GetFortificationCost(location);
    if (!GameManager::Instance()->AttemptPurchase(price.CostType, price.Cost)) return false;
    // Counted only once the payment has gone through, so a refused purchase leaves the record as
    // it was.
    ++_savedProperties->FortifiedTier;
    return true;
}

int PowerSourceElement::GetMaxFortificationLevel(const LocationAsset*) const {
    throw Error(ErrorKind::NotImplemented, "A turbine has no maximum fortification level.");
}

bool PowerSourceElement::IsMaxFortificationLevel(const LocationAsset* location) const {
    return GetFortifiedTier(location) >= GetMaxFortificationLevel(location);
}

void PowerSourceElement::NotifyFortification(FortifiableChangedType change) {
    _fortificationManager->NotifyFortifiablesChanges(this, {this, change});
}

} // namespace zt
