#pragma once

#include "game/shop/ui/StoreProductTile.h"

namespace zt {

// A store product's tile whose product is chosen as the game runs.
class ChangeableShopItem : public StoreProductTile {
public:
    void SetProduct(IAPProduct* product);

private:
    void Awake() override;
    void OnBuyClick();
};

} // namespace zt
