/*
 * Shows one recipe with its craftable quantity and keeps itself current through CraftingManager.
 * SetItemAndInitialize is both the way to fill the cell and the callback for later state changes.
 * The subscription is held while the cell is enabled: OnEnable restores it from the stored state
 * and OnDisable ends it.
 */
#include "game/inventory/ui/RecipeGridItem.h"

#include "game/inventory/CraftingManager.h"

namespace zt {

void RecipeGridItem::Describe(Fields& fields) {
    FIELDS(_slotStateBackgroundImage, _icon, _requiredItemForExchangeIcon, _button, _quantityLabel);
}

void RecipeGridItem::OnEnable() {
    _button->Clicked.Subscribe(this, &RecipeGridItem::Highlight);
    Subscribe();
}

void RecipeGridItem::OnDisable() {
    if (_button) _button->Clicked.Unsubscribe(this);
    Ref<CraftingManager> crafting = CraftingManager::Instance();
    if (crafting && _recipeState.Recipe) crafting->UnsubscribeFromRecipeState(_recipeState.Recipe->UID, this);
}

void RecipeGridItem::Subscribe() {
    Ref<CraftingManager> crafting = CraftingManager::Instance();
    // Each state change comes back through SetItemAndInitialize, which calls this again, so an
    // existing subscription has to be left alone.
    if (!_recipeState.Recipe || crafting->IsSubscribed(_recipeState.Recipe->UID, this)) return;
    crafting->SubscribeToRecipeState(_recipeState.Recipe->UID, this, &RecipeGridItem::SetItemAndInitialize);
}

void RecipeGridItem::SetItemAndInitialize(const RecipeState& state) {
    _recipeState = state;
    if (!state.Recipe) return;
    // A cell filled while inactive subscribes later, in OnEnable, from the state stored above.
    if (IsActiveAndEnabled()) Subscribe();
    const bool isExchange = state.Recipe->GetRewardType() == RewardType::ZTResource;
    _icon->SetSprite(state.Recipe->GetIcon());
    _requiredItemForExchangeIcon->SetActive(isExchange);
    if (isExchange) _requiredItemForExchangeIcon->SetSprite(state.Recipe->GetFirstIngredient().Icon);
    // At zero the label is blank and the overlay covers the cell; at 3 the label reads "x3".
    const bool isCraftable = state.PossibleCraftingQuantity > 0;
    _quantityLabel->SetText(isCraftable ? Format("x{0}", state.PossibleCraftingQuantity) : "");
    _slotStateBackgroundImage->SetActive(!isCraftable);
}

void RecipeGridItem::Highlight() {
    ItemClicked.Raise(this, _recipeState);
    GetComponent<Toggle>()->SetIsOn(true);
}

} // namespace zt
