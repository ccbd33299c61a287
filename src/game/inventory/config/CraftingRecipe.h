#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"

namespace zt {

class InventoryItemPrototype;
class LocationAsset;
class ZTResource;

struct ItemAndAmountPair {
    void Describe(Fields& fields);
    bool operator==(const ItemAndAmountPair& other) const { return Item == other.Item && Amount == other.Amount; }

    Ref<const InventoryItemPrototype> Item;
    int Amount = 0;
};

using ItemAmounts = OrderedMap<const InventoryItemPrototype*, ItemAndAmountPair>;

// The cells of the crafting grid, row by row. An empty cell has no item and the amount 0.
struct CraftingItemsPrototypesMatrix {
    static constexpr int CELLS = 9;

    explicit CraftingItemsPrototypesMatrix(std::vector<ItemAndAmountPair> cells);
    bool operator==(const CraftingItemsPrototypesMatrix& other) const { return ItemsMatrix == other.ItemsMatrix; }

    std::vector<ItemAndAmountPair> ItemsMatrix;
    ItemAmounts ItemCountByPrototype;
};

// Ingredients, in fixed cells of the grid or anywhere on it, and the item or resource that they make.
class CraftingRecipe : public Asset {
public:
    void Describe(Fields& fields) override;

    // NA unless exactly one output is set.
    RewardType GetRewardType() const;
    // The total of each ingredient.
    const ItemAmounts& GetItemsAndAmounts() const;
    const InventoryItemPrototype& GetFirstIngredient() const;
    Sprite GetIcon() const;
    std::string GetName() const;

    std::string UID;
    bool StartsUnlocked = false;
    bool IsMatrixRecipe = false;
    // Of a shapeless recipe.
    std::vector<ItemAndAmountPair> RequiredItemsAndAmounts;
    // Of a grid recipe.
    std::vector<ItemAndAmountPair> IngredientsArray;
    Ref<InventoryItemPrototype> OutputItem;
    Ref<ZTResource> OutputResource;
    BigDouble RewardAmount;

private:
    mutable std::optional<ItemAmounts> _itemsAndAmountDict;
};

// The order in which a location's recipes are meant to be learnt. The shop's own order is that of its offers.
class CraftingRecipeUnlockRoute : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<CraftingRecipe>> Route;
    Ref<LocationAsset> Location;
};

} // namespace zt

template <>
struct std::hash<zt::CraftingItemsPrototypesMatrix> {
    size_t operator()(const zt::CraftingItemsPrototypesMatrix& matrix) const;
};
