/*
 * Rebuilds the recipe shop's columns for the active location, at the start and whenever that
 * location changes. Each route takes the offers of the location's shops whose UID matches its own,
 * and CreateRows makes one row per offer. UpdateOffers then goes over the routes a second time to
 * give the rows their recipes.
 */
#include "game/inventory/ui/RecipesShopMenu.h"

#include "game/core/TransformExtensions.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/ui/CraftingShopItem.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

void RecipesShopMenu::Describe(Fields& fields) {
    FIELDS(_menu, _locationHeader, _shopRoutes, _craftingShopItemPrefab, _noRecipesMessageWrapper);
}

void RecipesShopMenu::Start() { StartRoutine(FollowActiveLocation()); }

Task<> RecipesShopMenu::FollowActiveLocation() {
    Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    // Subscribing comes after the wait, so the location already active has to be shown by the
    // direct call that follows.
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &RecipesShopMenu::UpdateOffers);
    UpdateOffers(location);
}

void RecipesShopMenu::UpdateOffers(const Location* location) {
    _locationHeader->SetText(location->LocationAsset->Name + "'s Recipes");
    for (ShopItemsRoute& route : _shopRoutes) CreateRows(route, *location);
    _noRecipesMessageWrapper->SetActive(
        AllOf(_shopRoutes, [](const ShopItemsRoute& route) { return route.PurchaseOfferDataList.empty(); }));
    // Only now, since a row looks at its whole route.
    for (const ShopItemsRoute& route : _shopRoutes) {
        // The route pointer leads into _shopRoutes and holds as long as that vector is not
        // resized.
        for (const auto& [offer, row] : route.PurchaseOfferDataList) row->SetRecipe(offer, &route, _menu);
    }
}

void RecipesShopMenu::CreateRows(ShopItemsRoute& route, const Location& location) {
    // Cleared together with the row objects, so that the list does not keep references to
    // destroyed rows or offers of the previous location.
    route.PurchaseOfferDataList.clear();
    TransformExtensions::DestroyAllChildren(route.ListContentWrapper);
    for (const ShopSettings* shop : location.LocationAsset->LocationShopSettings) {
        // A shop that matches no route gets no rows here, and several with the same UID add theirs
        // to one column in the location's order.
        if (shop->UID != route.ShopSettingsUID) continue;
        for (const PurchaseOfferSettings& offer : shop->PurchaseOffers) {
            if (!offer.IsRecipeReward())
                throw Error(ErrorKind::InvalidOperation, "ShopOffer " + offer.UID + " is not of type recipe");
            // Points at the offer inside the shop's own settings, not at a copy, so those must
            // outlive the row list.
            route.PurchaseOfferDataList.push_back(
                {&offer, _craftingShopItemPrefab.Instantiate<CraftingShopItem>(route.ListContentWrapper)});
        }
    }
}

} // namespace zt
