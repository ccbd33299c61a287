/*
 * Reduces both kinds of recipe to one total per ingredient and derives the reward type, icon and
 * name from the outputs. A grid recipe gets its totals by building a
 * CraftingItemsPrototypesMatrix, whose equality and hash also make a layout usable as a lookup
 * key.
 */
#include "game/inventory/config/CraftingRecipe.h"

#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/config/InventoryItemPrototype.h"

namespace zt {

void ItemAndAmountPair::Describe(Fields& fields) { FIELDS(Item, Amount); }

CraftingItemsPrototypesMatrix::CraftingItemsPrototypesMatrix(std::vector<ItemAndAmountPair> cells)
    : ItemsMatrix(std::move(cells)) {
    for (const ItemAndAmountPair& cell : ItemsMatrix) {
        // An empty cell must not become a null key among the totals.
        if (!cell.Item) continue;
        ItemAndAmountPair& total = ItemCountByPrototype[cell.Item];
        total.Item = cell.Item;
        // Cells with the same item add up: amounts of 1, 1 and 2 give a total of 4.
        total.Amount += cell.Amount;
    }
}

void CraftingRecipe::Describe(Fields& fields) {
    FIELDS(UID, StartsUnlocked, IsMatrixRecipe, RequiredItemsAndAmounts, IngredientsArray, OutputItem, OutputResource,
           RewardAmount);
}

RewardType CraftingRecipe::GetRewardType() const {
    if (OutputItem && !OutputResource) return RewardType::InventoryItem;
    if (OutputResource && !OutputItem) return RewardType::ZTResource;
    return RewardType::NA;
}

const ItemAmounts& CraftingRecipe::GetItemsAndAmounts() const {
    // Built on the first call and kept, so later changes to the ingredients do not reach it.
    if (_itemsAndAmountDict) return *_itemsAndAmountDict;
    if (IsMatrixRecipe)
        return _itemsAndAmountDict.emplace(CraftingItemsPrototypesMatrix(IngredientsArray).ItemCountByPrototype);
    ItemAmounts totals;
    for (const ItemAndAmountPair& pair : RequiredItemsAndAmounts) totals.Add(pair.Item, pair);
    return _itemsAndAmountDict.emplace(std::move(totals));
}

const InventoryItemPrototype& CraftingRecipe::GetFirstIngredient() const { return *At(GetItemsAndAmounts().Keys(), 0); }

Sprite CraftingRecipe::GetIcon() const { return OutputItem ? OutputItem->Icon : OutputResource->Icon; }

std::string CraftingRecipe::GetName() const {
    return OutputItem ? OutputItem->Name : GetFirstIngredient().Name + "->" + OutputResource->Name;
}

void CraftingRecipeUnlockRoute::Describe(Fields& fields) { FIELDS(Route, Location); }

} // namespace zt

size_t std::hash<zt::CraftingItemsPrototypesMatrix>::operator()(const zt::CraftingItemsPrototypesMatrix& matrix) const {
    size_t value = 17;
    for (const zt::ItemAndAmountPair& cell : matrix.ItemsMatrix) {
        // An empty cell adds 0 but still multiplies, so position counts: from 17, one empty cell
        // gives 527 and a second one 16337. The totals are left out, as they follow from the
        // cells.
        value = value * 31 + (cell.Item ? std::hash<std::string>()(cell.Item->UID) + cell.Amount : 0);
    }
    return value;
}
