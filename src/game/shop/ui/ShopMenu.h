#pragma once

#include "engine/Prelude.h"

namespace zt {

class Location;
class UIMenu;

// The shop's two tabs: the store, which is the same everywhere, and the deals of the active location.
class ShopMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenMenuAndScrollToExchange();
    void OnTOSClick();
    void OnRestorePurchases();

private:
    void Start() override;
    Task<> Initialize();
    void CreateOrDestroyLocationShop(Location* location);
    void ShowSelectedTab();
    void OnMenuOpened();
    Task<> SwitchTabNextFrame();

    Ref<GameObject> _shopViewWrapper;
    Ref<ScrollView> _scrollRect;
    Ref<GameObject> _scrollViewContentWrapper;
    Ref<GameObject> _exchangeTransform;
    Ref<GameObject> _restorePurchasesWrapperTransform;
    Ref<Button> _restorePurchasesButton;
    Ref<Button> _rightPlaceholderButton;
    Ref<Toggle> _locationShopToggle;
    Ref<Toggle> _mainShopToggle;
    Ref<UIMenu> _menu;
    Ref<GameObject> _mainShopInstance;
    // None in a location without a shop.
    Ref<GameObject> _locationShopInstance;
    // Set while a caller chooses the tab itself.
    bool _preventAutoTabSwitch = false;
};

} // namespace zt
