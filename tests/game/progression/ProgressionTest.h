/*
 * Shared base for the progression tests: static helpers that turn asset ids into live upgrades,
 * claim them, and reach menus and the components inside them. The results of the lookups are
 * dereferenced unchecked, so the managers must be up and a location active before a test uses
 * them.
 */
#pragma once

#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/TreeClaimeable.h"
#include "support/GameTest.h"

namespace zt {

class ProgressionTest : public GameTest {
protected:
    static Location& Town() { return *LocationsManager::Instance()->ActiveLocation; }

    // The asset id only finds the prototype; the live upgrade is then looked up by the prototype's
    // UID.
    static Ref<TreeClaimeable> Node(std::string_view assetId) {
        std::string uid = Assets::Get<TreeClaimeablePrototype>(assetId)->UID;
        return InventionsManager::Instance()->GetUpgradeByUUID(uid).As<TreeClaimeable>();
    }
    static void Learn(std::string_view assetId) { InventionsManager::Instance()->ClaimUpgrade(Node(assetId)); }

    static Ref<Invention> InventionOf(std::string_view assetId) {
        return InventionsManager::Instance()->GetInvention(Assets::Get<InventionPrototype>(assetId));
    }
    // Claims one level per pass for the active town; a count of zero or less claims nothing.
    static void Invent(std::string_view assetId, int levels = 1) {
        while (levels-- > 0) InventionsManager::Instance()->ClaimUpgrade(InventionOf(assetId), Town().LocationAsset);
    }

    static UIMenu& Menu(MenuType type) { return *UIManager::Instance()->GetMenuByType(type); }

    template <class T>
    static T& Part(const Component& owner, std::string_view path) {
        return *owner.GetObject().Find(path)->GetComponent<T>();
    }
};

} // namespace zt
