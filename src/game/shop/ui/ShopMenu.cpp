/*
 * Shows either a fixed main shop or a shop built from the active location's prefab, with the
 * location toggle deciding which of them is visible. Initialize waits for the first location and
 * then wires the events, after which each change of location rebuilds the location shop. Opening
 * the menu selects the location tab if there is one, unless OpenMenuAndScrollToExchange has
 * claimed the choice.
 */
#include "game/shop/ui/ShopMenu.h"

#include "game/core/Analytics.h"
#include "game/core/LinkUtils.h"
#include "game/core/config/SupportSettings.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/shop/IAPManager.h"
#include "game/shop/config/ShopSettings.h"
#include "platform/Platform.h"

namespace zt {

void ShopMenu::Describe(Fields& fields) {
    FIELDS(_shopViewWrapper, _scrollRect, _scrollViewContentWrapper, _exchangeTransform,
           _restorePurchasesWrapperTransform, _restorePurchasesButton, _rightPlaceholderButton, _locationShopToggle,
           _mainShopToggle, _menu, _mainShopInstance);
}

void ShopMenu::Start() { StartRoutine(Initialize()); }

Task<> ShopMenu::Initialize() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // The first location is handled directly, since the change event is subscribed to only at the
    // end.
    CreateOrDestroyLocationShop(co_await locations->GetActiveLocationAsync());
    _restorePurchasesWrapperTransform->SetActive(Platform::Get().Settings().IsIPhone);
    _restorePurchasesButton->Clicked.Subscribe(this, &ShopMenu::OnRestorePurchases);
    _rightPlaceholderButton->SetInteractable(false);

    _menu->Opened.Subscribe(this, &ShopMenu::OnMenuOpened);
    // The claim on the tab lasts for one opening of the menu.
    _menu->Closed.Subscribe(this, [this] { _preventAutoTabSwitch = false; });
    _mainShopToggle->TurnedOn.Subscribe(this, &ShopMenu::ShowSelectedTab);
    _locationShopToggle->TurnedOn.Subscribe(this, &ShopMenu::ShowSelectedTab);
    locations->ActiveLocationChanged.Subscribe(this, &ShopMenu::CreateOrDestroyLocationShop);
}

void ShopMenu::CreateOrDestroyLocationShop(Location* location) {
    if (_locationShopInstance) _locationShopInstance->Destroy();
    Ref<ShopSettings> shop = Location::GetLocationShop(location->LocationAsset);
    _locationShopInstance = shop ? shop->LocationShopPrefab.Instantiate(_shopViewWrapper) : nullptr;
    _locationShopToggle->SetInteractable(shop != nullptr);
    if (!shop) _mainShopToggle->SetIsOn(true);
    // A fresh instance needs its visibility set even when no toggle has changed.
    ShowSelectedTab();
}

void ShopMenu::ShowSelectedTab() {
    if (_locationShopInstance) _locationShopInstance->SetActive(_locationShopToggle->IsOn());
    _mainShopInstance->SetActive(!_locationShopToggle->IsOn());
}

void ShopMenu::OnMenuOpened() {
    Analytics::LogEvent("shop_menu_open");
    if (!_preventAutoTabSwitch) StartRoutine(SwitchTabNextFrame());
}

Task<> ShopMenu::SwitchTabNextFrame() {
    // The tab is chosen after the wait, from the location shop that exists by then.
    co_await NextFrame();
    (_locationShopInstance ? _locationShopToggle : _mainShopToggle)->SetIsOn(true);
}

void ShopMenu::OpenMenuAndScrollToExchange() {
    // Must be set before the menu opens, or OnMenuOpened would start a routine that moves to the
    // location tab a frame later.
    _preventAutoTabSwitch = true;
    _menu->OpenMenu();
    _mainShopToggle->SetIsOn(true);
    UIMenu::ScrollTo(_scrollRect, _scrollViewContentWrapper, _exchangeTransform);
}

void ShopMenu::OnTOSClick() { LinkUtils::OpenLink(SupportSettings::Get().TermsUrl); }

void ShopMenu::OnRestorePurchases() { IAPManager::Instance()->RestorePurchases(); }

} // namespace zt
