/*
 * Makes the shop's classes known to the type registry in one call: configuration assets, managers,
 * interface components, save records and operations bound by name. A new shop type of one of these
 * kinds needs its own entry here, in the call that fits its kind.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/shop/AdmobService.h"
#include "game/shop/AdsManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/Mayor.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/UMPConsentManager.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/OffersSchedule.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/shop/config/ShopSettings.h"
#include "game/shop/ui/AdRewardButton.h"
#include "game/shop/ui/ChangeableShopItem.h"
#include "game/shop/ui/DebugUMPConsentManager.h"
#include "game/shop/ui/FastForwrardBox.h"
#include "game/shop/ui/FeaturedRewardBox.h"
#include "game/shop/ui/IAPShopItem.h"
#include "game/shop/ui/MayorOfferPopup.h"
#include "game/shop/ui/PremiumUnlockableUI.h"
#include "game/shop/ui/PrestigeToNobelsBox.h"
#include "game/shop/ui/PurchaseOfferBox.h"
#include "game/shop/ui/ShopMenu.h"
#include "game/shop/ui/StoreOfflineNotice.h"
#include "game/shop/ui/TimedPurchasesPresenter.h"
#include "game/shop/ui/TimedPurchasesView.h"
#include "game/shop/ui/WatchAdButton.h"

namespace zt {

void RegisterShopTypes(TypeRegistry& types) {
    types.Add<ShopSettings, OffersSchedule, IAPProduct, PremiumUnlockableAsset>();
    types.Add<ShopManager, PurchasedItemsManager, IAPManager, AdsManager, AdmobService, UMPConsentManager, Mayor>();
    types.Add<ShopMenu, TimedPurchasesBootstrapper, TimedPurchasesView, PurchaseOfferBox, FeaturedRewardBox>();
    types.Add<IAPShopItem, ChangeableShopItem, FastForwrardBox, PrestigeToNobelsBox, PremiumUnlockableUI>();
    types.Add<WatchAdButton, AdRewardButton, MayorOfferPopup, DebugUMPConsentManager, StoreOfflineNotice>();

    // Saved records are registered under an explicit name, which need not match the C++ type or
    // its namespace. The string is separate from the type, so leave it as it is when a struct is
    // renamed or moved.
    types.AddSaved<ShopManagerSavedProperties>("Assets.Scripts.Shop.ShopManagerSavedProperties");
    types.AddSaved<AdsManager::AdsManagerSavedProperties>(
        "Assets.Scripts.Services.Ads.AdsManager+AdsManagerSavedProperties");
    types.AddSaved<PurchasedItemsSavedProperties>("PurchasedItemsSavedProperties");

    // Each operation pairs a text name with a member function. Renaming the function leaves the
    // text, and whatever refers to it, unchanged.
    types.Operation("OnClick", &Mayor::OnClick);
    types.Operation("BarkOffer", &Mayor::BarkOffer);
    types.Operation("OpenMenuAndScrollToExchange", &ShopMenu::OpenMenuAndScrollToExchange);
    types.Operation("OnTOSClick", &ShopMenu::OnTOSClick);
}

} // namespace zt
