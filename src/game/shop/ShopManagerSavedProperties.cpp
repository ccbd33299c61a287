/*
 * Lists the fields described for each shop record, from the map of all locations down to the
 * single offer. A field added to one of the structs must be added to its list too.
 */
#include "game/shop/ShopManagerSavedProperties.h"

#include "game/economy/config/ZTResource.h"

namespace zt {

void PurchaseOfferSavedProperites::Describe(Fields& fields) {
    FIELDS(UID, PurchaseOfferType, RewardType, Resource, ResearchInventionID, InventoryItemPrototypeID, RewardAmount,
           CostType, ZTResourceCostType, CostAmount, IsClaimed);
}

void LocationShopScheduleSavedProperties::Describe(Fields& fields) {
    FIELDS(CycleStartTime, SavedScheduledOfferID, PurchaseOffersSavedProperties);
}

void ShopManagerSavedProperties::Describe(Fields& fields) { FIELDS(LocationsShopScheduleSavedProperties); }

} // namespace zt
