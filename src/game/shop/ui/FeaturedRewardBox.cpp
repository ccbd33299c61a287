/*
 * Resolves one featured item from an asset or a shop offer, shows its icon and opens a preview on
 * a tap. Start resolves it once, and the tap reuses that stored result, so the source must be in
 * place and yield an item by then.
 */
#include "game/shop/ui/FeaturedRewardBox.h"

#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/shop/ShopManager.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

void FeaturedRewardBox::Describe(Fields& fields) {
    FIELDS(_iRewardSO, _shopSettings, _iRewardShopOfferUID, _icon, _button);
}

void FeaturedRewardBox::Start() {
    _button->Clicked.Subscribe(this, &FeaturedRewardBox::OnItemClick);
    _claimData = GetClaimData();
    _icon->SetSprite(_claimData->ItemPrototype->Icon);
}

InventoryItemClaimData FeaturedRewardBox::GetClaimData() const {
    if (!IsUIDReward()) {
        // An IReward supplies its own cost; a bare item has none, hence NA and NaN. An asset that
        // is neither falls through to the shop lookup.
        if (auto reward = _iRewardSO.As<IReward>()) return reward->GetClaimData();
        if (auto item = _iRewardSO.As<InventoryItemPrototype>()) return {item, ZTResourceTypes::NA, BigDouble::NaN()};
    }
    return ShopManager::GetRewardForPurchaseOffer(_shopSettings, _iRewardShopOfferUID);
}

void FeaturedRewardBox::OnItemClick() {
    RewardGrantedMenu::Instance()->Open(_claimData->ItemPrototype, 1, false, true);
}

} // namespace zt
