#pragma once

#include "game/shop/ui/StoreProductTile.h"

namespace zt {

// The tile of one store product in the shop menu.
class IAPShopItem : public StoreProductTile {
private:
    void Start() override;
    Task<> Initialize();
    void OnBuyClick();
    void OnPurchased();
};

} // namespace zt
