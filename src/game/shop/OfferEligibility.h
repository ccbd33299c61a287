#pragma once

#include "game/shop/RuleContext.h"

namespace zt {

// Whether an offer for hard currency would be of any use to the player now.
bool CheckBasicRulesForHardOffers(const PurchaseOfferSettings& offer, const RuleContext& context);

// Whether the player could pay for and use what an offer grants yet, in any slot.
bool IsRewardUsable(const PurchaseOfferSettings& offer);

} // namespace zt
