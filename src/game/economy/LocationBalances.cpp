/*
 * Keeps a location's balances and lets them grow, shrink and be spent. ChangeResource and
 * GetBalance send a resource type to whoever holds its balance: the location itself for cash and
 * research, GameManager for Nobels and claimed prestige, and the saved properties for the rest.
 * Purchases follow the same split, checking the balance before taking the cost. Listeners learn of
 * changes through events, so code that writes a balance directly has to raise the matching one.
 */
#include "game/core/RewardType.h"
#include "game/economy/Boost.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/MilestonesManager.h"

namespace zt {
namespace {

// The four resources that consumers earn have the same number in each enumeration.
ZTResourceTypes ToConsumerResource(int number) {
    using enum ZTResourceTypes;
    constexpr std::array EARNED = {ManhattanBusinessRep, ManhattanScienceRep, ChristmasSantaPoints,
                                   ChristmasGrinchPoints};
    // Numbers outside the list become NA, so boosts that earn no resource can be passed in as
    // well: FuelEfficiency, which is 0, gives NA.
    auto resource = static_cast<ZTResourceTypes>(number);
    return Contains(EARNED, resource) ? resource : NA;
}

} // namespace

// Income also builds up unclaimed prestige points: at a ratio of 0.2, an amount of 50 adds 10
// points. Negative amounts take points away again, which is why MakePurchase lowers the money
// itself instead of calling this.
void Location::IncreaseMoney(BigDouble amount) {
    if (amount == 0) return;
    m_currentMoney += amount;
    UnclaimedPrestigePoints.Set(UnclaimedPrestigePoints.Value() + amount * GetPrestigeRatio());
    MoneyChanged.Raise(amount);
}

// Sets the balance instead of adding to it, and earns no prestige points. The event carries the
// whole new balance here, not the difference.
void Location::LoadMoney(BigDouble amount) {
    m_currentMoney = amount;
    MoneyChanged.Raise(amount);
}

BigDouble Location::GetPrestigeRatio() const {
    BigDouble bonusPercent = MilestonesManager::Instance()->GetCompletedMilestonesRewardsForRewardAndLocation(
        RewardType::PrestigeMultiplier, this);
    // The milestone bonus is a percentage that is added to the base ratio, not multiplied with it:
    // a base of 0.2 and a bonus of 50 give 0.7.
    return LocationAsset->TalentPointsToEarningsRatio + bonusPercent / 100;
}

void Location::IncreaseResearchPoints(BigDouble amount) {
    // Only whole points are credited, and the fraction is dropped, not saved up: 2.7 adds 2. An
    // amount of 0.4 adds nothing but still raises the event.
    if (amount != 0) LoadResearchCurrency(m_researchPoints + BigDouble::Floor(amount));
}

void Location::LoadResearchCurrency(BigDouble amount) {
    BigDouble previous = std::exchange(m_researchPoints, amount);
    ResearchPointsChanged.Raise({previous, amount});
}

void Location::ChangeResource(ZTResourceTypes type, BigDouble amount) {
    // A zero change ends here, so it raises no event and needs no resource definition.
    if (amount == 0) return;
    Ref<GameManager> game = GameManager::Instance();
    if (type == ZTResourceTypes::Nobels) {
        game->IncreaseNobels(amount);
    } else if (type == ZTResourceTypes::Research) {
        IncreaseResearchPoints(amount);
    } else if (type == ZTResourceTypes::Cash) {
        IncreaseMoney(amount);
    } else {
        Ref<ZTResource> definition = ZTResourcesManager::Instance()->GetZTResourceByType(type);
        // Rounds away from zero, so that a small change is not lost: 0.2 becomes 1 and -0.2
        // becomes -1.
        if (definition->IsWholeNumberCurrency)
            amount = amount > 0 ? BigDouble::Ceiling(amount) : BigDouble::Floor(amount);
        // Claimed points are spent from the global balance: put in the location's, they would never reach the player.
        if (type == ZTResourceTypes::ClaimedPrestige) {
            game->IncreaseClaimedPrestigePoints(amount);
        } else {
            _savedProperties->ZTResources[type] += amount;
        }
        // The linked currency follows gains but not spending, which makes it a running total. It
        // may have a linked currency of its own, so the definitions must not form a loop, or this
        // recursion would not end.
        if (definition->AccumulativeCurrency && amount > 0)
            ChangeResource(definition->AccumulativeCurrency->ResourceType, amount);
    }
    // Raised after the change, so listeners get the new balance. For a whole-number currency the
    // amount is the rounded one. A linked currency has already raised its own event by now.
    ZTResourceChanged.Raise({type, GetBalance(type), amount});
}

BigDouble Location::GetBalance(ZTResourceTypes type) const {
    switch (type) {
    case ZTResourceTypes::Cash: return m_currentMoney;
    case ZTResourceTypes::Research: return m_researchPoints;
    case ZTResourceTypes::ClaimedPrestige: return GameManager::Instance()->ClaimedPrestigePoints.Value();
    case ZTResourceTypes::Nobels: return GameManager::Instance()->Nobels.Value();
    default: return GetZTResource(type);
    }
}

BigDouble Location::GetZTResource(ZTResourceTypes type) const { return _savedProperties->ZTResources.GetOr(type); }

void Location::ResetZTResources() {
    ResourceAmounts& balances = _savedProperties->ZTResources;
    // The entries stay in the map with a balance of 0. A listener sees a drop from 40 as a new
    // balance of 0 and a change of -40.
    for (ZTResourceTypes type : balances.Keys()) {
        BigDouble previous = std::exchange(balances[type], 0);
        ZTResourceChanged.Raise({type, 0, 0 - previous});
    }
}

ZTResourceTypes Location::ConsumerRewardToResourceType(ConsumerRewardType value) {
    return ToConsumerResource(static_cast<int>(value));
}

ZTResourceTypes Location::BoostToResourceType(BoostAttribute value) {
    return ToConsumerResource(static_cast<int>(value));
}

// A cost equal to the balance is accepted and leaves exactly 0.
bool Location::IsPurchasePossible(BigDouble purchaseCost) const { return m_currentMoney - purchaseCost >= 0; }

bool Location::MakePurchase(BigDouble purchaseCost) {
    if (!IsPurchasePossible(purchaseCost)) return false;
    m_currentMoney -= purchaseCost;
    // The minus sign tells listeners that money was spent. Unclaimed prestige points keep their
    // value.
    MoneyChanged.Raise(-purchaseCost);
    return true;
}

bool Location::IsVialsPurchasePossible(BigDouble cost) const { return cost <= m_researchPoints; }

bool Location::AttemptPurchaseResearch(BigDouble cost) {
    if (!IsVialsPurchasePossible(cost)) return false;
    LoadResearchCurrency(m_researchPoints - cost);
    return true;
}

// Other cost types throw instead of giving false, so a wrong call is not mistaken for a lack of
// funds. They go through AttemptPurchaseLocalCurrencyPurchase.
bool Location::IsPurchasePossible(RequirementType costType, BigDouble cost) const {
    if (costType == RequirementType::Vials) return IsVialsPurchasePossible(cost);
    if (costType == RequirementType::Coin) return IsPurchasePossible(cost);
    throw Error(ErrorKind::InvalidOperation,
                "IsPurchasePussible should only be called for vials and coins while they are still not ZTResources");
}

bool Location::AttemptPurchaseLocalCurrencyPurchase(RequirementType costType, BigDouble cost) {
    return AttemptPurchaseLocalResourcePurchase(ZTResource::ReqruiementsToResourceType(costType), cost);
}

bool Location::AttemptPurchaseLocalResourcePurchase(ZTResourceTypes resourceType, BigDouble cost) {
    switch (resourceType) {
    case ZTResourceTypes::Cash: return MakePurchase(cost);
    case ZTResourceTypes::Research: return AttemptPurchaseResearch(cost);
    case ZTResourceTypes::ClaimedPrestige:
    case ZTResourceTypes::Nobels:
        return GameManager::Instance()->AttemptPurchase(ZTResource::ResourceTypeToRequirements(resourceType), cost);
    default: break;
    }
    Ref<ZTResource> definition = ZTResourcesManager::Instance()->GetZTResourceByType(resourceType);
    // NaN is tested by itself because a less-than comparison cannot be relied on to refuse it.
    if (cost.IsNaN() || GetZTResource(resourceType) < cost) return false;
    // A cumulative-only currency works as a threshold: the balance must reach the cost, but
    // nothing is taken and the purchase still succeeds.
    if (!definition->IsCumulativeOnlyCurrency) ChangeResource(resourceType, -cost);
    return true;
}

} // namespace zt
