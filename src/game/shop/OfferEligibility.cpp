/*
 * Answers three separate questions about a shop offer: whether it passes the rules for hard
 * currency, whether it depends on a laboratory that is still locked, and whether its resource
 * reward exceeds a minute of production. The first looks up boosts and plant upgrades in small
 * tables of checks against the current location. The others read the unlock flag and a projection
 * supplied by the caller.
 */
#include "game/shop/OfferEligibility.h"

#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/TriviaManager.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

namespace {

using OfferEligibility = bool (*)(const RuleContext& context);

// The check is a plain function pointer, which lets the tables be constexpr. A new rule needs only
// a function and a row.
template <class Key>
struct Rule {
    Key key;
    OfferEligibility passes;
};

// Passes when the lookup for the location's category yields nothing, since a reset is of little
// use while questions remain.
bool CanShowResetTrivia(const RuleContext& context) {
    return !TriviaManager::Instance()->GetAvailableTriviaQuestions(context.Location->LocationAsset->TriviaCategory);
}

bool CanShowLocationReset(const RuleContext& context) { return context.Location->GetReversePrestigeCost(0, 0) > 10000; }

bool CanShowAutoJuiceBuyer(const RuleContext& context) {
    FuelEstimate fuel =
        context.Location->PowerPlant->FuelManager->GetRealWorldTimeEstimate(TimeSpan::FromDays(1), false);
    return fuel.IdlePercentage < 0.8f || fuel.Seconds < 7200;
}

constexpr Rule<BoostAttribute> _eligibilityByAttr[] = {
    {BoostAttribute::ResetTrivia, CanShowResetTrivia},
    {BoostAttribute::ReduceLocationResetCost, CanShowLocationReset},
};
constexpr Rule<PlantUpgrades> _eligibilityByPlantUpgrade[] = {
    {PlantUpgrades::AutoCrankJuiceBuyer, CanShowAutoJuiceBuyer}};

// What only the laboratory earns, spends or improves.
constexpr PlantUpgrades LAB_UPGRADES[] = {PlantUpgrades::VialExtension,     PlantUpgrades::ResearchPowerExtension,
                                          PlantUpgrades::AutoVialCollector, PlantUpgrades::AutoVialCollectorGrease,
                                          PlantUpgrades::FillBoost,         PlantUpgrades::CapacityBoost};

// The price is tested first because it matters whatever the offer grants. After that, only a
// research reward or an upgrade from LAB_UPGRADES counts, and an unset resource or invention
// counts as no need.
bool NeedsTheLab(const PurchaseOfferSettings& offer) {
    if (offer.CostType == ZTResourceTypes::Research) return true;
    if (offer.IsZTResource()) return offer.Resource && offer.Resource->ResourceType == ZTResourceTypes::Research;
    return offer.IsInventionProrotype() && offer.ResearchInvention &&
           std::ranges::find(LAB_UPGRADES, offer.ResearchInvention->PlantUpgrade) != std::end(LAB_UPGRADES);
}

template <class Table, class Key>
bool PassesRules(const Table& rules, Key key, const RuleContext& context) {
    // Rows for other keys are passed over, so a key without a row is accepted, and one with
    // several rows would have to satisfy each.
    return std::all_of(std::begin(rules), std::end(rules),
                       [&](const Rule<Key>& rule) { return rule.key != key || rule.passes(context); });
}

} // namespace

bool CheckBasicRulesForHardOffers(const PurchaseOfferSettings& offer, const RuleContext& context) {
    if (offer.IsBoost()) {
        // One failing attribute rejects the whole collection: a boost that also resets trivia is
        // refused while questions remain, even if the location reset costs 20000.
        return AllOf(Boost::GetBoostAttributesInBoostCollection(offer.OneTimeBoosts),
                     [&](BoostAttribute attribute) { return PassesRules(_eligibilityByAttr, attribute, context); });
    }
    if (offer.IsInventionProrotype()) {
        return PassesRules(_eligibilityByPlantUpgrade, offer.ResearchInvention->PlantUpgrade, context);
    }
    // Items and resources have no further rule here. Any other kind of offer is refused.
    return offer.IsInventoryItem() || offer.IsZTResource();
}

bool IsRewardUsable(const PurchaseOfferSettings& offer) {
    // Before the laboratory opens, research can be neither earned to pay a price nor spent, nor its upgrades used.
    return GameManager::Instance()->GameFeatures->IsLabUnlocked.Value() || !NeedsTheLab(offer);
}

bool IsRewardWorthAMinute(const PurchaseOfferSettings& offer, const ProgressionData& minute) {
    if (!offer.IsZTResource() || !offer.Resource) return true;
    ZTResourceTypes type = offer.Resource->ResourceType;
    // Research is projected apart from the other resources, hence the two sources. Equality is not
    // enough: a reward of 500 is refused when the minute makes 500 and accepted when it makes 499.
    BigDouble made = type == ZTResourceTypes::Research ? minute.LabProgression.ResearchPointsToCollect
                                                       : minute.Earnings.GetResourceEarnings(type);
    // A late town would otherwise be sold, for its price, less than it earns while the shop is open.
    return !(made >= offer.RewardAmount);
}

} // namespace zt
