#pragma once

#include "game/plant/ProgressionData.h"
#include "game/shop/RuleContext.h"

namespace zt {

// Whether an offer for hard currency would be of any use to the player now.
bool CheckBasicRulesForHardOffers(const PurchaseOfferSettings& offer, const RuleContext& context);

// Whether the player could pay for and use what an offer grants yet, in any slot.
bool IsRewardUsable(const PurchaseOfferSettings& offer);

// Whether a resource offer grants more than the location makes of that resource in the projected minute.
bool IsRewardWorthAMinute(const PurchaseOfferSettings& offer, const ProgressionData& minute);

} // namespace zt
