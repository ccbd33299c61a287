/*
 * Hands a store product's key, type, rewards, boosts and fake-store flag to the Fields visitor.
 */
#include "game/shop/config/IAPProduct.h"

#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

void IAPProduct::Describe(Fields& fields) {
    FIELDS(StoreKey, ProductType, PermanentRewardTypes, PermanentBoosts, OneTimeRewards, UnlockableAssets,
           FakeStoreIsPurchased);
}

} // namespace zt
