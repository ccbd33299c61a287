#pragma once

#include "game/economy/RequirementType.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

// An offer of a cycle. Only UID and IsClaimed are read back; the rest comes from the configuration.
struct PurchaseOfferSavedProperites {
    void Describe(Fields& fields);

    std::string UID;
    zt::PurchaseOfferType PurchaseOfferType{};
    zt::RewardType RewardType{};
    Ref<ZTResource> Resource;
    std::optional<std::string> ResearchInventionID;
    std::optional<std::string> InventoryItemPrototypeID;
    BigDouble RewardAmount;
    // The currency of saves before 0.7.10.
    RequirementType CostType{};
    ZTResourceTypes ZTResourceCostType{};
    BigDouble CostAmount;
    bool IsClaimed = false;
};

// The records are shared by their cycle, the offer index and the subset on display.
using SavedOffers = std::vector<std::shared_ptr<PurchaseOfferSavedProperites>>;

// One cycle of one shop at one location.
struct LocationShopScheduleSavedProperties {
    void Describe(Fields& fields);

    DateTime CycleStartTime;
    std::string SavedScheduledOfferID;
    // In display order.
    SavedOffers PurchaseOffersSavedProperties;
};

struct ShopManagerSavedProperties {
    void Describe(Fields& fields);

    // By location ID, then by schedule UID.
    OrderedMap<int, OrderedMap<std::string, std::shared_ptr<LocationShopScheduleSavedProperties>>>
        LocationsShopScheduleSavedProperties;
};

} // namespace zt
