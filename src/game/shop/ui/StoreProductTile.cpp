/*
 * Derives the text and state of a buy button from ownership and the readiness of the store.
 * FollowInitialization applies this twice, since purchases load from the local save separately
 * from the store's start.
 */
#include "game/shop/ui/StoreProductTile.h"

#include "game/hud/TMPTags.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"

namespace zt {

void StoreProductTile::Describe(Fields& fields) { FIELDS(_product, _buyButton, _buyButtonCostLabel); }

void StoreProductTile::ShowNotInitialized() { SetLook("Not Initialized", false); }

Task<> StoreProductTile::FollowInitialization() {
    co_await PurchasedItemsManager::Instance()->InitializedFromLocalSaveFileCompleted;
    SetState();
    co_await IAPManager::Instance()->FullyInitializedTask;
    SetState();
}

void StoreProductTile::SetState() {
    if (!_product) return;
    Ref<IAPManager> store = IAPManager::Instance();
    // Ownership comes first, so an owned product reads as purchased even without a connection, and
    // cannot be bought again from this button.
    if (PurchasedItemsManager::Instance()->IsProductOwned(_product)) {
        SetLook("Purchased", false);
    } else if (store->GetIsIAPInitialized()) {
        SetLook(store->GetProductPriceString(_product), true);
    } else {
        SetLook(TMPTags::NO_CONNECTION, false);
    }
}

void StoreProductTile::SetLook(std::string_view text, bool interactable) {
    _buyButtonCostLabel->SetText(text);
    _buyButton->SetInteractable(interactable);
}

} // namespace zt
