/*
 * Runs a store tile whose product can be swapped. SetProduct moves the purchase subscription to
 * the new product and starts the base tile's initialization routine again, while the click handler
 * and the general purchase event are bound once in Awake.
 */
#include "game/shop/ui/ChangeableShopItem.h"

#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"

namespace zt {

void ChangeableShopItem::Awake() {
    _buyButton->Clicked.Subscribe(this, &ChangeableShopItem::OnBuyClick);
    IAPManager::Instance()->ProductPurchased.Subscribe(this, &ChangeableShopItem::SetState);
    // A tile that starts out inactive may have its product before it wakes.
    if (!_product) ShowNotInitialized();
}

void ChangeableShopItem::SetProduct(IAPProduct* product) {
    Ref<PurchasedItemsManager> purchases = PurchasedItemsManager::Instance();
    // Without this a purchase of the former product would still refresh the tile. Setting the same
    // product again leaves one subscription.
    if (_product) purchases->UnsubscribeFromIAP(_product, this);
    _product = product;
    purchases->SubscribeToIAP(product, this, &ChangeableShopItem::SetState);
    StartRoutine(FollowInitialization());
}

void ChangeableShopItem::OnBuyClick() {
    if (!_product) throw Error(ErrorKind::InvalidOperation, "Attempting to purchase a null product");
    IAPManager::Instance()->InitiatePurchaseProduct(_product);
}

} // namespace zt
