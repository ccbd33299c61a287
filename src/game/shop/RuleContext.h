#pragma once

#include "game/inventory/InventoryItem.h"

namespace zt {

class Location;
class PurchaseOfferSettings;

// What the rules and scores of one selection of offers look at.
struct RuleContext {
    explicit RuleContext(Ref<zt::Location> location) : Location(location) {}

    void AddAlreadySelectedOffer(const PurchaseOfferSettings* offer) { AlreadySelectedPurchaseOffers.push_back(offer); }
    void SetInventoryItems(ItemsByPrototype available, ItemsByPrototype equipped) {
        AvailableItems = std::move(available);
        EquippedItems = std::move(equipped);
    }

    Ref<zt::Location> Location;
    // In the order they were chosen.
    std::vector<const PurchaseOfferSettings*> AlreadySelectedPurchaseOffers;
    ItemsByPrototype AvailableItems;
    ItemsByPrototype EquippedItems;
};

} // namespace zt
