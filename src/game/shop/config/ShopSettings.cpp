/*
 * Loads one shop's settings and checks its offers. OnLoaded tidies the offers that are always on
 * sale, while a schedule does the same for its own. CheckForIssues then walks both groups, logging
 * errors without changing or removing anything.
 */
#include "game/shop/config/ShopSettings.h"

#include "game/shop/config/OffersSchedule.h"

namespace zt {

void ShopSettings::Describe(Fields& fields) {
    FIELDS(UID, RewardsSchedule, PurchaseOffers, LocationShopPrefab, ShopSprite);
}

void ShopSettings::OnLoaded() {
    for (PurchaseOfferSettings& offer : PurchaseOffers) offer.OnAfterDeserialize();
}

void ShopSettings::CheckForIssues() const {
    // One set serves every call of check, so a UID used by a permanent offer and again by a
    // scheduled one is logged at the second.
    OrderedSet<std::string> offerUIDs;
    auto check = [&](const std::vector<PurchaseOfferSettings>& offers) {
        for (const PurchaseOfferSettings& offer : offers) {
            if (!offerUIDs.Add(offer.UID)) Log::Error(Format("Purchase offer {0} has duplicate UID", offer.UID));
            if (!ValidateOffer(offer)) Log::Error(Format("Purchase offer {0} is not valid", offer.UID));
        }
    };
    check(PurchaseOffers);
    if (!RewardsSchedule) return;

    OrderedSet<std::string> entryUIDs;
    for (const OffersEntry& entry : RewardsSchedule->ScheduleEntry) {
        if (!entryUIDs.Add(entry.UID)) Log::Error(Format("Offer schedule {0} has duplicate UID", entry.UID));
        check(entry.ScheduledOffers);
    }
}

// Only resource and item rewards are tested for a reference; all other kinds pass.
bool ShopSettings::ValidateOffer(const PurchaseOfferSettings& offer) {
    if (offer.IsZTResource()) return offer.Resource != nullptr;
    if (offer.IsInventoryItem()) return offer.InventoryItemPrototype != nullptr;
    return true;
}

} // namespace zt
