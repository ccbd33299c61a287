#pragma once

#include "engine/render/Sprite.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

class OffersSchedule;

// One shop of one location.
class ShopSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    // Logs an error for each duplicate UID and each offer that lacks its reward.
    void CheckForIssues() const;
    static bool ValidateOffer(const PurchaseOfferSettings& offer);

    std::string UID;
    // None for a shop without timed offers.
    Ref<OffersSchedule> RewardsSchedule;
    // Always on sale.
    std::vector<PurchaseOfferSettings> PurchaseOffers;
    // Its tab in the shop menu, if it has one.
    Prefab LocationShopPrefab;
    Sprite ShopSprite;
};

} // namespace zt
