#pragma once

#include "game/shop/RuleContext.h"

namespace zt {

// Whether an offer for hard currency would be of any use to the player now.
bool CheckBasicRulesForHardOffers(const PurchaseOfferSettings& offer, const RuleContext& context);

} // namespace zt
