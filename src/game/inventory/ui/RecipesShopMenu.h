#pragma once

#include "engine/Prelude.h"

namespace zt {

class CraftingShopItem;
class Location;
class PurchaseOfferSettings;
class UIMenu;

struct CraftingRecipePurchaseOfferData {
    const zt::PurchaseOfferSettings* PurchaseOfferSettings;
    Ref<zt::CraftingShopItem> CraftingShopItem;
};

// One column of the recipe shop. Its recipes are bought in order.
struct ShopItemsRoute {
    void Describe(Fields& fields) { FIELDS(ShopSettingsUID, ListContentWrapper); }

    std::string ShopSettingsUID;
    Ref<GameObject> ListContentWrapper;
    std::vector<CraftingRecipePurchaseOfferData> PurchaseOfferDataList;
};

// The shop tab of the crafting menu: the recipes that the active location sells.
class RecipesShopMenu : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> FollowActiveLocation();
    void UpdateOffers(const Location* location);
    void CreateRows(ShopItemsRoute& route, const Location& location);

    Ref<UIMenu> _menu;
    Ref<Label> _locationHeader;
    std::vector<ShopItemsRoute> _shopRoutes;
    Prefab _craftingShopItemPrefab;
    Ref<GameObject> _noRecipesMessageWrapper;
};

} // namespace zt
