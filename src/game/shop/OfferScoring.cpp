/*
 * Scores shop offers so that they can be compared for a slot. A soft slot starts from how soon the
 * player can afford the offer, a hard slot from the given base score, and both are multiplied by
 * factors for purchase history, variety and price. A factor of zero therefore wipes out everything
 * else, as happens for twelve hours after a purchase. A separate part grades how far an inventory
 * item would advance the recipes that lack it.
 */
#include "game/shop/OfferScoring.h"

#include "game/economy/GameManager.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/config/CraftingRecipe.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/config/OffersSchedule.h"

namespace zt {

namespace OfferScoring {
namespace {

// Slower income than this counts as none, which also keeps the division in ComputeTtaMinutes away
// from zero.
constexpr double NO_INCOME = 1e-9;
// Assumed for a starter offer when the player earns nothing yet, so a need of 300 comes out as 10
// minutes.
constexpr double STARTER_RATE_PER_MINUTE = 30;
constexpr double LONGEST_TTA = 1e6;

// Multipliers around 1: history is 0 or between 0.7 and 1.4, unique lies between 0.7 and 1, and
// cost between 0.6 and 1.5.
struct Factors {
    float history;
    float unique;
    float cost;
};

Factors FactorsOf(const PurchaseOfferSettings& offer, const RuleContext& context, const ShopSlotSettings& slot) {
    Factors factors{ScoreForRecentlyPurchased(offer), ScoreForUniqueZTResourceOffer(offer, context),
                    ScoreForCost(offer, slot)};
    float recipe = ScoreForInventoryNeededForRecipe(offer, context);
    Log::Info(
        Format("{0}: x History: {1}, x Unique Resource Reward {2}, x IdealCost: {3}, x Item Needed for Recipe: {4}",
               offer.GetEditorDescription(), factors.history, factors.unique, factors.cost, recipe));
    return factors;
}

// What a recipe lacks of one item, and of all others.
struct Shortage {
    int missing;
    int others;
};

template <class... Args>
[[noreturn]] void Fail(const char* pattern, const Args&... args) {
    throw Error(ErrorKind::InvalidOperation, Format(pattern, args...));
}

// Guarantees at least one missing piece of the item and no negative count for others, and throws
// on data that breaks this. RecipeProgress relies on it, since it divides by the missing count and
// must hand out something in each round. Zero is accepted for other items.
Shortage ShortageOf(const RecipeState& state, const InventoryItemPrototype& item) {
    const std::string& recipe = state.Recipe->UID;
    const int* missing = state.MissingItemsDict.Find(&item);
    if (!missing)
        Fail("Recipe '{0}' listed by GetNeedingRecipesForItem but MissingItemsDict lacks the item {1}.", recipe,
             item.Name);
    if (*missing <= 0) Fail("Recipe '{0}' has non-positive missing count for {1}: {2}.", recipe, item.Name, *missing);

    Shortage shortage{*missing, 0};
    for (const auto& [other, count] : state.MissingItemsDict) {
        if (count < 0) Fail("Recipe '{0}' has negative missing count for '{1}': {2}.", recipe, other->Name, count);
        if (other != &item) shortage.others += count;
    }
    return shortage;
}

bool HasAny(const ItemsByPrototype& items, const InventoryItemPrototype* item) {
    const ItemSet* owned = items.Find(item);
    return owned && !owned->empty();
}

} // namespace

// A need of 600 at 20 per minute gives 30, while 3,000,000 at 1 per minute exceeds LONGEST_TTA and
// gives infinity. No need gives 0 whatever the income.
double ComputeTtaMinutes(const PurchaseOfferSettings& offer, BigDouble need, BigDouble ratePerMinute) {
    constexpr double OUT_OF_REACH = std::numeric_limits<double>::infinity();
    if (need <= 0) return 0;
    double rate = ratePerMinute.ToDouble();
    if (offer.IsStarterOffer && rate < NO_INCOME) {
        ratePerMinute = STARTER_RATE_PER_MINUTE;
    } else if (!(rate >= NO_INCOME)) {
        return OUT_OF_REACH;
    }
    double minutes = (need / ratePerMinute).ToDouble();
    return minutes <= LONGEST_TTA ? minutes : OUT_OF_REACH;
}

float GetScoreForSoftSlot(const PurchaseOfferSettings& offer, const RuleContext& context, int estimatedTTA,
                          const ShopSlotSettings& slot, float baseScore) {
    if (slot.MinTTAMinutes && *slot.MinTTAMinutes < estimatedTTA) return EXCLUDED;
    // In float, since NEVER + 1 overflows.
    auto tta = static_cast<float>(estimatedTTA);
    float ideal = 0;
    if (slot.IdealTTAMinutes) {
        // At least 1, as it is divided by below. With 10 wanted, an estimate of 10 earns the full
        // 5 and an estimate of 20 earns 2.5.
        auto wanted = static_cast<float>(std::max(1, *slot.IdealTTAMinutes));
        ideal = 5 / (std::abs(tta - wanted) / wanted + 1);
    }
    Factors factors = FactorsOf(offer, context, slot);
    // The wait dominates when it is short: 0 minutes gives 1,000,000 and 9 minutes 100,000,
    // against at most 5 for the ideal. The added 1 keeps a wait of zero from dividing by zero.
    return (1'000'000 / (tta + 1) + baseScore + ideal) * factors.history * factors.unique * factors.cost;
}

float GetScoreForHardSlot(const PurchaseOfferSettings& offer, const RuleContext& context, const ShopSlotSettings& slot,
                          float baseScore) {
    Factors factors = FactorsOf(offer, context, slot);
    // Waiting time plays no part here, and a base score of 0 stays 0 whatever the factors.
    return factors.cost * (factors.history * factors.unique * baseScore);
}

float ScoreForRecentlyPurchased(const PurchaseOfferSettings& offer) {
    const auto* history = GameManager::Instance()->HistoricalStats->TryGetPurchaseOfferHistoryEntry(offer);
    if (!history) return 1;
    double hoursSincePurchase = (Time::Now() - history->LastPurchased).TotalHours();
    // A negative span, as after the clock has been set back, does not block the offer.
    if (hoursSincePurchase >= 0 && hoursSincePurchase < 12) return 0;

    // Favourites come back, as do offers not seen for a while; those that are passed over fade.
    auto hoursSinceOffer = static_cast<float>((Time::Now() - history->LastOffered).TotalHours());
    float factor = 1 + std::min(0.25f, 0.05f * static_cast<float>(std::max(0, history->TimesPurchased)));
    factor += 0.2f * Clamp01((hoursSinceOffer - 24) / 72);
    factor -= 0.3f * Clamp01(static_cast<float>(history->TimesOfferedSinceLastPurchase) / 5);
    return Clamp(factor, 0.1f, 1.4f);
}

// Two chosen offers of the same resource give 0.8, and from three on the factor stays at 0.7. It
// depends on what has been selected so far, so the order of selection affects the score.
float ScoreForUniqueZTResourceOffer(const PurchaseOfferSettings& offer, const RuleContext& context) {
    if (!offer.IsZTResource()) return 1;
    auto alike = CountIf(context.AlreadySelectedPurchaseOffers, [&](const PurchaseOfferSettings* chosen) {
        return chosen->IsZTResource() && chosen->Resource->ResourceType == offer.Resource->ResourceType;
    });
    return 1 - std::min(0.3f, 0.1f * static_cast<float>(alike));
}

float ScoreForCost(const PurchaseOfferSettings& offer, const ShopSlotSettings& slot) {
    if (!slot.IdealCurrencyCost) return 1;
    double ideal = std::max(1.0, slot.IdealCurrencyCost->ToDouble());
    // For an ideal of 100, a cost of 100 gives 1.5, a cost of 150 gives 1.5 / 2.25, about 0.67,
    // and a cost of 200 falls to the floor of 0.6. The ideal is raised to at least 1 because it is
    // the divisor.
    double distance = std::abs(offer.CostAmount.ToDouble() - ideal) / ideal + 1;
    return static_cast<float>(Clamp(1.5 / (distance * distance), 0.6, 1.5));
}

float ScoreForInventoryNeededForRecipe(const PurchaseOfferSettings& offer, const RuleContext& context) {
    if (!offer.IsInventoryItem()) return 1;
    const InventoryItemPrototype* item = offer.InventoryItemPrototype;
    if (!item) Fail("InventoryItemPrototype is null on an InventoryItem reward.");
    int quantity = offer.RewardCount();
    if (quantity <= 0) Fail("Offer quantity for {0} must be > 0 (got {1}).", item->Name, quantity);

    std::vector<RecipeState> recipes = CraftingManager::Instance()->GetNeedingRecipesForItem(item);
    // No recipe lacks the item, so it gets the lowest factor. A needed one never falls below 1.
    if (recipes.empty()) return 0.6f;
    float use = RecipeProgress(*item, quantity, recipes);
    // Owning none adds a full point, or 0.35 if one is equipped. The curve below flattens towards
    // 1.5: a use of 1 gives about 1.29.
    if (!HasAny(context.AvailableItems, item)) use += HasAny(context.EquippedItems, item) ? 0.35f : 1;
    return Clamp(1 + 0.5f * (1 - std::exp(-0.85f * use)), 0.6f, 1.5f);
}

// Take 5 pieces, two recipes that lack only 2 and 4 of them, and one that lacks 3 and one other
// item. The first is completed, the 3 left go to the second for 3/4, and the third gets nothing,
// so the result is 1.75.
float RecipeProgress(const InventoryItemPrototype& item, int quantity, const std::vector<RecipeState>& recipes) {
    if (recipes.empty()) Fail("No valid recipes after validation; inconsistent input set.");
    std::vector<Shortage> exact, partial;
    for (const RecipeState& state : recipes) {
        Shortage shortage = ShortageOf(state, item);
        (shortage.others == 0 ? exact : partial).push_back(shortage);
    }

    // Recipes that lack only this item are completed first, the smallest first.
    StableSortBy(exact, [](const Shortage& shortage) { return shortage.missing; });
    int remaining = quantity;
    size_t completed = 0;
    // The list is sorted by size, so once one recipe does not fit, no later one would either.
    while (completed < exact.size() && remaining > 0 && remaining >= exact[completed].missing)
        remaining -= exact[completed++].missing;

    // The rest share what is left, nearest to done first, and go round again while any is left. With no recipe to
    // go round, the leftover counts for nothing.
    partial.insert(partial.end(), exact.begin() + static_cast<std::ptrdiff_t>(completed), exact.end());
    StableSortBy(partial, [](const Shortage& shortage) { return std::pair(shortage.others, shortage.missing); });
    float progress = 0;
    while (remaining > 0 && !partial.empty()) {
        for (const auto& [missing, others] : partial) {
            int given = std::min(remaining, missing);
            remaining -= given;
            // The share of the gap that is filled, reduced by what else the recipe lacks: one
            // other missing item leaves about 0.59 of the credit.
            progress += static_cast<float>(given) / static_cast<float>(missing) /
                        std::pow(static_cast<float>(others + 1), 0.75f);
        }
    }
    return progress + static_cast<float>(completed);
}

} // namespace OfferScoring

} // namespace zt
