/*
 * Draws one row of the recipe shop and sells its recipe. SetRecipe stores the offer, the route and
 * the menu, then subscribes and draws; OnEnable does the last two for a row that already has its
 * recipe, and OnDisable undoes the subscriptions. UpdateState picks blank or revealed from the
 * route and the unlock state, then sets the button and the height. Buy pays, unlocks and calls it
 * again. The drawing methods read the recipe and the route untested, so SetRecipe must come first.
 */
#include "game/inventory/ui/CraftingShopItem.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/core/Analytics.h"
#include "game/core/ZTLogger.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/FieldWithIcon.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/ui/BoostFields.h"
#include "game/inventory/ui/RecipesShopMenu.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

void CraftingShopItem::Describe(Fields& fields) {
    FIELDS(_itemRectTransform, _expandableStatsList, _baseItemHeight, _heightPerStat, _buttonHeight, _header, _icon,
           _requiredItemForExchangeIcon, _fieldWithIconPrefab, _statsWrapper, _buyButton, _buyButtonLabel,
           _showRecipeSequence);
}

void CraftingShopItem::SetRecipe(const PurchaseOfferSettings* offer, const ShopItemsRoute* route, UIMenu* parentMenu) {
    _purchaseOfferSettings = offer;
    _route = route;
    _parentMenu = parentMenu;
    _recipe = offer->Recipe;
    GetObject().SetName("RecipeItem-" + _recipe->GetName());
    Subscribe();
    UpdateState();
}

void CraftingShopItem::OnEnable() {
    if (_buyButton) _buyButton->Clicked.Subscribe(this, &CraftingShopItem::Buy);
    // OnEnable can run before SetRecipe, which then does the subscribing and drawing itself.
    if (!_recipe) return;
    Subscribe();
    // Nothing is drawn under a hidden tab.
    UpdateState();
}

void CraftingShopItem::OnDisable() {
    if (_buyButton) _buyButton->Clicked.Unsubscribe(this);
    // Both managers are tested here, unlike in Subscribe, so that a row can still be disabled when
    // one of them is already gone.
    if (Ref<CraftingManager> crafting = CraftingManager::Instance(); crafting && _recipe) {
        crafting->UnsubscribeFromRecipeState(_recipe->UID, this);
        crafting->RecipeStatesChanged.Unsubscribe(this);
    }
    if (Ref<GameManager> game = GameManager::Instance()) game->ResourceChanged.Unsubscribe(this);
}

void CraftingShopItem::Subscribe() {
    Ref<CraftingManager> crafting = CraftingManager::Instance();
    // SetRecipe and OnEnable both come here, so the recipe state subscription stands for all three
    // and keeps a second call from doubling them.
    if (crafting->IsSubscribed(_recipe->UID, this)) return;
    crafting->SubscribeToRecipeState(_recipe->UID, this, &CraftingShopItem::UpdateState);
    crafting->RecipeStatesChanged.Subscribe(this, &CraftingShopItem::UpdateState);
    GameManager::Instance()->ResourceChanged.Subscribe(this, [this] {
        if (_parentMenu->IsOpen()) UpdateBuyButton();
    });
}

bool CraftingShopItem::IsUnlocked() const { return CraftingManager::Instance()->IsRecipeUnlocked(_recipe); }

// The first recipe on the route that is still locked is the one on offer. With A unlocked and B
// and C locked, only B gets true; once all are unlocked, none does.
bool CraftingShopItem::IsNextRecipeInRoute() const {
    for (const auto& [offer, row] : _route->PurchaseOfferDataList) {
        if (!CraftingManager::Instance()->IsRecipeUnlocked(offer->Recipe)) return offer->Recipe == _recipe;
    }
    return false;
}

void CraftingShopItem::UpdateState() {
    if (!IsActiveAndEnabled()) return;
    const bool isNext = IsNextRecipeInRoute();
    if (!isNext && !IsUnlocked()) {
        _icon->SetSprite(UIManager::Instance()->GetUISettings()->TransparentSprite);
    } else if (_showRecipeSequence) {
        Reveal();
    } else {
        return Log::Warning("Crafting Shop Item is null when it shouldn't be");
    }
    if (!_buyButton) {
        return ZTLogger::LogNonFatalException("Attempted to call _buyButton but it's null. Crafting Recipe is " +
                                              _recipe->GetName());
    }
    // Only the next recipe can be bought, so an unlocked row loses its button and UpdateHeight
    // takes back the room.
    _buyButton->SetActive(isNext);
    UpdateBuyButton();
    UpdateHeight();
}

void CraftingShopItem::Reveal() {
    _showRecipeSequence->Play();
    _icon->SetSprite(_recipe->GetIcon());
    const InventoryItemPrototype* item = _recipe->OutputItem;
    // A recipe without an output item is an exchange: it shows the icon of its first ingredient
    // and has no boosts to list.
    _header->SetText(item ? _recipe->GetName() : "Exchange");
    _requiredItemForExchangeIcon->SetActive(!item);
    if (!item) return _requiredItemForExchangeIcon->SetSprite(_recipe->GetFirstIngredient().Icon);
    for (FieldWithIcon* field :
         ShowBoostFields(item->Boosts, _fieldWithIconPrefab, _statsWrapper, BoostFieldStyle::SmallUncolored)) {
        field->SetTextColor(Color::FromBytes(0x50, 0x33, 0x0B));
    }
}

void CraftingShopItem::UpdateBuyButton() {
    if (IsUnlocked()) return _buyButton->SetInteractable(false);
    const PurchaseOfferSettings& offer = *_purchaseOfferSettings;
    _buyButtonLabel->SetText(TMPTags::GetResourceText(
        ZTResourcesManager::Instance()->GetZTResourceByType(offer.CostType), offer.CostAmount));
    _buyButton->SetInteractable(GameManager::Instance()->IsPurchasePossible(offer.CostType, offer.CostAmount));
}

void CraftingShopItem::UpdateHeight() {
    const bool showsStats = _recipe->OutputItem && (IsUnlocked() || IsNextRecipeInRoute());
    const float statsHeight = showsStats ? _heightPerStat * static_cast<float>(_recipe->OutputItem->Boosts.size()) : 0;
    _expandableStatsList->SetHeight(statsHeight);
    // With a base of 100, a button of 40 and 20 per stat, a recipe with two boosts takes 180 while
    // it is next and 140 once unlocked. A locked one further on also takes 140, button room
    // without stats.
    _itemRectTransform->SetHeight((IsUnlocked() ? 0 : _buttonHeight) + statsHeight + _baseItemHeight);
}

void CraftingShopItem::Buy() {
    // A purchase that fails leaves the recipe locked and the row as it was.
    if (!GameManager::Instance()->AttemptPurchase(_purchaseOfferSettings->CostType, _purchaseOfferSettings->CostAmount))
        return;
    CraftingManager::Instance()->UnlockRecipe(_recipe);
    Analytics::LogEvent("crafting_recipe_unlocked", "id", _recipe->GetName());
    UpdateState();
}

} // namespace zt
