/*
 * Chooses the offers of one cycle, at most one for each slot. SelectOffers visits the slots from
 * the most urgent to the least; for each, CandidatesFor filters the scheduled offers and a soft or
 * a hard picker takes the best score. A choice enters the shared RuleContext before the next slot
 * is looked at, so a slot's result depends on those served before it. Soft slots draw from one
 * generator seeded by the cycle start, so the order of slots and offers is part of the result.
 */
#include "game/shop/OfferSelection.h"

#include <numeric>

#include "base/Random.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/ProgressionData.h"
#include "game/shop/OfferEligibility.h"
#include "game/shop/OfferScoring.h"
#include "game/shop/config/OffersSchedule.h"

namespace zt {

namespace {

using Offers = std::vector<const PurchaseOfferSettings*>;

constexpr double TIE_BREAK_SCORE = 0.001;

// The slots that want their offer soonest choose first.
std::vector<size_t> SlotOrder(const std::vector<ShopSlotSettings>& slots) {
    std::vector<size_t> order(slots.size());
    std::iota(order.begin(), order.end(), 0);
    // The ideal TTA counts first, then the minimum, and a slot with neither goes last. Slots with
    // equal keys keep their schedule order, which the seeded draws rely on.
    StableSortBy(order, [&](size_t index) {
        return slots[index].IdealTTAMinutes.value_or(slots[index].MinTTAMinutes.value_or(OfferScoring::NEVER));
    });
    return order;
}

uint32_t SeedOf(DateTime cycleStart) {
    auto ticks = static_cast<uint64_t>(cycleStart.Ticks());
    // Folds the high half of the ticks into the low one, so both take part in the 32-bit seed.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

Offers CandidatesFor(const ShopSlotSettings& slot, const OffersEntry& entry, const RuleContext& context,
                     const ProgressionData& minute) {
    Offers candidates;
    for (const PurchaseOfferSettings& offer : entry.ScheduledOffers) {
        if (ZTResourcesManager::Instance()->GetZTResourceByType(offer.CostType)->CurrencyType != slot.CurrencyType)
            continue;
        // Compared by UID, so another entry with the same UID is refused too.
        if (AnyOf(context.AlreadySelectedPurchaseOffers, [&](auto* chosen) { return chosen->UID == offer.UID; }))
            continue;
        // An empty list sets no limit on the reward type.
        if (!slot.HardSetRewardTypes.empty() && !Contains(slot.HardSetRewardTypes, offer.RewardType)) continue;
        if (!IsRewardUsable(offer) || !IsRewardWorthAMinute(offer, minute)) continue;
        candidates.push_back(&offer);
    }
    return candidates;
}

const PurchaseOfferSettings* BestForSoftSlot(const ShopSlotSettings& slot, const Offers& candidates,
                                             const RuleContext& context, const EarningsWrapper& perMinute,
                                             Random& random) {
    const PurchaseOfferSettings* best = nullptr;
    float bestScore = OfferScoring::EXCLUDED;
    int bestTta = OfferScoring::NEVER;
    for (const PurchaseOfferSettings* offer : candidates) {
        // What the player holds is deducted first: a cost of 500 with 200 held leaves 300, and
        // with 800 held leaves 0.
        BigDouble need =
            BigDouble::Max(0, offer->CostAmount - GameManager::Instance()->GetResourceAmount(offer->CostType));
        int tta =
            CeilToInt(OfferScoring::ComputeTtaMinutes(*offer, need, perMinute.GetResourceEarnings(offer->CostType)));
        float score = OfferScoring::GetScoreForSoftSlot(*offer, context, tta, slot, 0);
        // Left before the draw, so an excluded offer uses up no random number.
        if (score == OfferScoring::EXCLUDED) continue;
        score += static_cast<float>(random.NextDouble() * TIE_BREAK_SCORE);

        // An exact tie goes to the shorter TTA, then to the lower cost. The test of best matters
        // when the first offer's TTA is NEVER, as there is no cost to compare with yet.
        bool winsTie = tta < bestTta || (tta == bestTta && (!best || offer->CostAmount < best->CostAmount));
        if (score > bestScore || (score == bestScore && winsTie)) {
            best = offer;
            bestScore = score;
            bestTta = tta;
        }
    }
    return best;
}

const PurchaseOfferSettings* BestForHardSlot(const ShopSlotSettings& slot, const Offers& candidates,
                                             const RuleContext& context) {
    const PurchaseOfferSettings* best = nullptr;
    float bestScore = OfferScoring::EXCLUDED;
    for (const PurchaseOfferSettings* offer : candidates) {
        if (!CheckBasicRulesForHardOffers(*offer, context)) continue;
        float score = OfferScoring::GetScoreForHardSlot(*offer, context, slot, 1);
        // Strictly greater, so the earlier offer keeps a tie and an excluded one is not chosen.
        if (score > bestScore) {
            best = offer;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

Offers SelectOffers(const OffersSchedule& schedule, const OffersEntry& entry, DateTime cycleStart) {
    RuleContext context(LocationsManager::Instance()->ActiveLocation);
    ProgressionData minute = context.Location->PowerPlant->GetPotentialIdleProgression(
        TimeSpan::FromMinutes(1), FastForwardType::IdleProgression);
    InventoryItemsQueryResult inventory = InventoryManager::Instance()->GetAllItems();
    context.SetInventoryItems(std::move(inventory.AvailableItems), std::move(inventory.EquippedItems));
    Random random(SeedOf(cycleStart));

    // Indexed by schedule position, so the result keeps slot order although the slots are served
    // by urgency.
    Offers bySlot(schedule.ShopSlotSettings.size());
    for (size_t index : SlotOrder(schedule.ShopSlotSettings)) {
        // Counts chosen offers, not visited slots: a slot that finds nothing uses up none of the
        // limit.
        if (std::ssize(context.AlreadySelectedPurchaseOffers) >= entry.MaxNumberOfOffersToShow) break;
        const ShopSlotSettings& slot = schedule.ShopSlotSettings[index];
        Offers candidates = CandidatesFor(slot, entry, context, minute);
        bySlot[index] = slot.IsHardOffer() ? BestForHardSlot(slot, candidates, context)
                                           : BestForSoftSlot(slot, candidates, context, minute.Earnings, random);
        if (bySlot[index]) context.AddAlreadySelectedOffer(bySlot[index]);
    }
    // Unfilled slots drop out here, so a position in the result is not a slot index.
    std::erase(bySlot, nullptr);
    return bySlot;
}

} // namespace zt
