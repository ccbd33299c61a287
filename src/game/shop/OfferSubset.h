#pragma once

#include "game/shop/ShopManagerSavedProperties.h"

namespace zt {

struct OffersEntry;

// The offers that one shop shows in the current cycle.
struct OfferSubset {
    static OfferSubset Empty() { return {}; }

    // In display order.
    std::vector<const PurchaseOfferSettings*> ScheduledOffers;
    const OffersEntry* FullOffersEntry = nullptr;
    SavedOffers SavedProperties;
};

} // namespace zt
