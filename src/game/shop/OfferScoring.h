#pragma once

#include <limits>

#include "game/shop/RuleContext.h"

namespace zt {

struct RecipeState;
struct ShopSlotSettings;

// How well an offer suits a slot. TTA is the time to afford it, in minutes.
namespace OfferScoring {

// The whole-minute TTA of an offer that is out of reach.
inline constexpr int NEVER = std::numeric_limits<int>::max();
// The score of an offer that its slot does not take.
inline constexpr float EXCLUDED = -std::numeric_limits<float>::infinity();

// Infinite for an offer that is out of reach.
double ComputeTtaMinutes(const PurchaseOfferSettings& offer, BigDouble need, BigDouble ratePerMinute);
float GetScoreForSoftSlot(const PurchaseOfferSettings& offer, const RuleContext& context, int estimatedTTA,
                          const ShopSlotSettings& slot, float baseScore);
float GetScoreForHardSlot(const PurchaseOfferSettings& offer, const RuleContext& context, const ShopSlotSettings& slot,
                          float baseScore);

// The factors; 1 is neutral.
float ScoreForRecentlyPurchased(const PurchaseOfferSettings& offer);
float ScoreForUniqueZTResourceOffer(const PurchaseOfferSettings& offer, const RuleContext& context);
float ScoreForCost(const PurchaseOfferSettings& offer, const ShopSlotSettings& slot);
// Only logged: it is no part of either score.
float ScoreForInventoryNeededForRecipe(const PurchaseOfferSettings& offer, const RuleContext& context);
// How many of these recipes so many of the item would complete; a part of one counts for less the more else it lacks,
// and what is left after a round of them goes round again.
float RecipeProgress(const InventoryItemPrototype& item, int quantity, const std::vector<RecipeState>& recipes);

} // namespace OfferScoring

} // namespace zt
