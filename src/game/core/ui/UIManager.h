#pragma once

#include "game/core/MenuType.h"
#include "game/core/Singleton.h"

namespace zt {

class FocusArea;
class Location;
class LocationAsset;
class ShopSettings;
class UIMenu;
class UISettings;

// The menu registry. It keeps one menu open at a time, dims the game behind it, and makes the global menus and
// those of each location.
class UIManager : public Singleton<UIManager> {
public:
    struct ContextualMenuVisibilityChangedEventArgs {
        ContextualMenuType Context;
        bool IsOpen;
    };

    void Describe(Fields& fields) override;

    Ref<UISettings> GetUISettings() const { return _uiSettings; }

    void RegisterMenuByType(MenuType menuType, UIMenu* menu);
    void UnregsiterMenuByType(MenuType menuType);
    // None if no such menu is registered.
    Ref<UIMenu> TryGetMenuByType(MenuType menuType) const;
    Ref<UIMenu> GetMenuByType(MenuType menuType) const;
    // Waits until one registers.
    Task<Ref<UIMenu>> GetMenuByTypeAsync(MenuType menuType);

    // For UIMenu only.
    void OnMenuOpened(UIMenu* openedMenu);
    void OnMenuClosed(UIMenu* closedMenu);
    // Stacked menus stay open.
    void CloseCurrentlyOpenMenu();
    bool IsAnyMenuOpen() const { return !_currentlyOpenMenus.empty(); }
    // Closed but still sliding away; with `dimming`, only one that dims the game while it is open.
    bool IsAnyMenuClosing(bool dimming = false) const;
    // Without the stacked ones.
    const std::vector<Ref<UIMenu>>& CurrentlyOpenMenus() const { return _currentlyOpenMenus; }

    // Before the gameplay scene is there, these do nothing.
    void ShowFocusArea(bool showTransparent);
    void ShowFocusArea(Color color);
    void HideFocusArea();
    void SetFocusArea(FocusArea* focusArea);
    void OnFocusAreaClicked() { FocusAreaClicked.Raise(); }

    void InstantiateGlobalMenus();
    void InstantiateLocationMenus(Location* location);
    void DestroyLocationMenus(const LocationAsset* locationAsset);

    static Sprite GetShopIcon(const ShopSettings* shopSettings);

    Event<> FocusAreaClicked;
    Event<ContextualMenuVisibilityChangedEventArgs> RelatedMenuVisibilityChanged;

private:
    Ref<UISettings> _uiSettings;
    Ref<FocusArea> _focusArea;
    std::vector<Ref<UIMenu>> _currentlyOpenMenus;
    OrderedMap<MenuType, Ref<UIMenu>> _uiMenusByType;
    OrderedMap<MenuType, Ref<GameObject>> _activeLocationMenus;
    // What each open menu's opening told the fields, which its closing takes back, whatever its context is by then.
    OrderedMap<const UIMenu*, ContextualMenuType> _announcedContexts;
};

} // namespace zt
