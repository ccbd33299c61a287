#pragma once

#include "engine/Prelude.h"
#include "game/economy/Boost.h"
#include "game/shop/PermanentRewardType.h"
#include "platform/Store.h"

namespace zt {

class PremiumUnlockableAsset;

ZT_ENUM(OneTimeRewardType, Undefined = -1, UnlockRemainingTunes = 1, Nobels = 2);

struct OneTimeRewardSettings {
    void Describe(Fields& fields) { FIELDS(RewardType, Amount); }

    OneTimeRewardType RewardType = OneTimeRewardType::Undefined;
    BigDouble Amount;
};

// A product of the store, and what it gives. Labelled "IAPs".
class IAPProduct : public Asset {
public:
    void Describe(Fields& fields) override;
    bool IsConsumable() const { return ProductType == zt::ProductType::Consumable; }

    std::string StoreKey;
    zt::ProductType ProductType = zt::ProductType::Consumable;
    std::vector<PermanentRewardType> PermanentRewardTypes;
    std::vector<Boost> PermanentBoosts;
    // Granted with every purchase of a consumable, and once for any other product.
    std::vector<OneTimeRewardSettings> OneTimeRewards;
    std::vector<Ref<PremiumUnlockableAsset>> UnlockableAssets;
    bool FakeStoreIsPurchased = false;
};

} // namespace zt
