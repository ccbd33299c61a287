#pragma once

#include "engine/Prelude.h"
#include "game/inventory/config/InventoryItemPrototype.h"

namespace zt {

class ShopSettings;

// A small tile that shows one item, and previews it when it is tapped.
class FeaturedRewardBox : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether the item is that of a shop's offer. A UID wins over an asset.
    bool IsUIDReward() const { return !_iRewardSO || !_iRewardShopOfferUID.empty(); }
    // Before the box starts.
    void SetReward(Ref<Asset> reward) { _iRewardSO = reward; }

private:
    void Start() override;
    InventoryItemClaimData GetClaimData() const;
    void OnItemClick();

    // An IReward or an InventoryItemPrototype.
    Ref<Asset> _iRewardSO;
    Ref<ShopSettings> _shopSettings;
    std::string _iRewardShopOfferUID;
    Ref<Image> _icon;
    Ref<Button> _button;
    std::optional<InventoryItemClaimData> _claimData;
};

} // namespace zt
