/*
 * Keeps track of the menus: which one stands for each MenuType, which are open, and which belong
 * to the current location. Menus are looked up by type once registered, and opening one normally
 * closes those on the open list. Each opening and closing is announced through
 * RelatedMenuVisibilityChanged with the menu's context. It also passes requests to show or hide on
 * to the focus area, and creates the global and location menus inside the safe area of MainCanvas.
 */
#include "game/core/ui/UIManager.h"

#include "game/core/SharedRecords.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/FocusArea.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {
namespace {

// False for a menu that wants no entry.
bool HasEntry(MenuType menuType) {
    if (menuType == MenuType::Undefined) {
        throw Error(ErrorKind::Argument,
                    "MenuType cannot be undefined. If none is required, please set to NonApplicable");
    }
    return menuType != MenuType::NotApplicable;
}

} // namespace

void UIManager::Describe(Fields& fields) { FIELDS(_uiSettings); }

void UIManager::RegisterMenuByType(MenuType menuType, UIMenu* menu) {
    if (!HasEntry(menuType)) return;
    // The first menu registered for a type keeps its place; a later one is only logged.
    if (_uiMenusByType.contains(menuType)) {
        return Log::Warning(
            Format("[{0}]<color=red>Remove the duplicate menu from the GameScene:</color> {1}", "UIManager", menuType));
    }
    _uiMenusByType.Add(menuType, menu);
}

void UIManager::UnregsiterMenuByType(MenuType menuType) {
    if (HasEntry(menuType)) _uiMenusByType.erase(menuType);
}

// Gives null for a type that isn't registered yet, but throws for the two types that can never be
// looked up.
Ref<UIMenu> UIManager::TryGetMenuByType(MenuType menuType) const {
    if (menuType == MenuType::Undefined)
        throw Error(ErrorKind::Argument, "Cannot fetch UIMenus who with MenuType Undefined.");
    if (menuType == MenuType::NotApplicable)
        throw Error(ErrorKind::Argument, "Cannot fetch UIMenus who with MenuType NotApplicable.");
    return _uiMenusByType.GetOr(menuType, nullptr);
}

Ref<UIMenu> UIManager::GetMenuByType(MenuType menuType) const {
    if (Ref<UIMenu> menu = TryGetMenuByType(menuType)) return menu;
    throw Error(ErrorKind::Argument,
                Format("The desired UIMenu: {0} hasn't been registered with the UIManager", menuType));
}

Task<Ref<UIMenu>> UIManager::GetMenuByTypeAsync(MenuType menuType) {
    // Checks again until the menu registers. A type that can't be looked up throws from the check
    // instead of waiting forever.
    co_await Until([&] { return TryGetMenuByType(menuType) != nullptr; });
    co_return GetMenuByType(menuType);
}

void UIManager::OnMenuOpened(UIMenu* openedMenu) {
    if (Contains(_currentlyOpenMenus, openedMenu)) return;
    // A menu that leaves others open isn't put on the list either, so the next menu to open
    // doesn't close it. Its context is announced all the same.
    if (!openedMenu->ShouldNotCloseOtherMenusWhenOpened) {
        CloseCurrentlyOpenMenu();
        _currentlyOpenMenus.push_back(openedMenu);
    }
    // Remembered so that closing can announce the same context as opening did.
    _announcedContexts[openedMenu] = openedMenu->ContextType;
    RelatedMenuVisibilityChanged.Raise({openedMenu->ContextType, true});
}

// A menu may change its context while open, as a research menu does once fortifying costs prestige; the field that its
// opening showed would otherwise stay.
void UIManager::OnMenuClosed(UIMenu* closedMenu) {
    // Falls back to the present context for a menu whose opening was never recorded.
    ContextualMenuType context = _announcedContexts.GetOr(closedMenu, closedMenu->ContextType);
    _announcedContexts.erase(closedMenu);
    RelatedMenuVisibilityChanged.Raise({context, false});
    // Comes after the event, so its listeners run while the menu is still on the list.
    RemoveFirst(_currentlyOpenMenus, closedMenu);
}

// Looks only at registered menus, so one of type NotApplicable doesn't count. With dimming set,
// menus that don't dim the game are passed over.
bool UIManager::IsAnyMenuClosing(bool dimming) const {
    return AnyOf(_uiMenusByType, [dimming](const auto& entry) {
        const Ref<UIMenu>& menu = entry.second;
        return menu && menu->IsClosing() && (!dimming || menu->DimsTheGame());
    });
}

void UIManager::CloseCurrentlyOpenMenu() {
    // A copy, since each takes itself off the list.
    auto open = _currentlyOpenMenus;
    // Closes the latest first.
    for (auto menu = open.rbegin(); menu != open.rend(); ++menu) (*menu)->CloseMenu();
}

void UIManager::ShowFocusArea(bool showTransparent) {
    // There is none until a FocusArea registers itself on Awake, and until then requests do
    // nothing.
    if (_focusArea) _focusArea->Show(showTransparent);
}

void UIManager::ShowFocusArea(Color color) {
    if (_focusArea) _focusArea->Show(color);
}

void UIManager::HideFocusArea() {
    if (_focusArea) _focusArea->Hide();
}

void UIManager::SetFocusArea(FocusArea* focusArea) {
    // Stops listening to the previous area, so that only the current one's clicks are handled. The
    // new area must not be null, as it is subscribed to at once.
    if (_focusArea) _focusArea->FocusAreaClicked.Unsubscribe(this);
    _focusArea = focusArea;
    _focusArea->FocusAreaClicked.Subscribe(this, &UIManager::OnFocusAreaClicked);
}

void UIManager::InstantiateGlobalMenus() {
    for (const Prefab& menu : _uiSettings->GlobalMenuPrefabsToInstantiate)
        MainCanvas::Instance()->InstantiateInSafeArea(menu);
}

void UIManager::InstantiateLocationMenus(Location* location) {
    for (const MenuTypeToPrefab& pair : location->LocationAsset->LocationSpecificMenus) {
        Ref<GameObject> menu = MainCanvas::Instance()->InstantiateInSafeArea(pair.MenuPrefab);
        // Every component that needs the location gets it before the menu is recorded as active.
        for (auto& component : menu->GetComponents<ILocationInitializable>()) component->Initialize(location);
        _activeLocationMenus.Add(pair.MenuType, menu);
        menu->SetName("--menu-" + EnumName(pair.MenuType));
    }
}

void UIManager::DestroyLocationMenus(const LocationAsset* locationAsset) {
    const auto& pairs = locationAsset->LocationSpecificMenus;
    // Goes in the reverse order of creation. A type with no active menu is skipped, so a partly
    // built set can be taken down too.
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        if (Ref<GameObject> menu = _activeLocationMenus.GetOr(pair->MenuType, nullptr)) menu->Destroy();
        _activeLocationMenus.erase(pair->MenuType);
    }
}

Sprite UIManager::GetShopIcon(const ShopSettings* shopSettings) { return shopSettings->ShopSprite; }

} // namespace zt
