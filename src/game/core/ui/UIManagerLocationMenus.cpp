/*
 * Creates the menus listed in a location's asset and destroys them again. Both passes go through
 * _activeLocationMenus, keyed by menu type: creation fills it in list order, and destruction
 * empties it in reverse.
 */
#include "game/core/SharedRecords.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"

namespace zt {

void UIManager::InstantiateLocationMenus(Location* location) {
    for (const MenuTypeToPrefab& pair : location->LocationAsset->LocationSpecificMenus) {
        Ref<GameObject> menu = MainCanvas::Instance()->InstantiateInSafeArea(pair.MenuPrefab);
        // A prefab may carry several of these components or none; each one is given the location
        // that the menu belongs to.
        for (auto& component : menu->GetComponents<ILocationInitializable>()) component->Initialize(location);
        _activeLocationMenus.Add(pair.MenuType, menu);
        menu->SetName("--menu-" + EnumName(pair.MenuType));
    }
}

void UIManager::DestroyLocationMenus(const LocationAsset* locationAsset) {
    const auto& pairs = locationAsset->LocationSpecificMenus;
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        // A type without a recorded menu is skipped.
        if (Ref<GameObject> menu = _activeLocationMenus.GetOr(pair->MenuType, nullptr)) menu->Destroy();
        _activeLocationMenus.erase(pair->MenuType);
    }
}

} // namespace zt
