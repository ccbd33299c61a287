/*
 * Carries the result of checking recipes against the inventory. RecipeState::Of measures one
 * recipe, and DiffStates compares two rounds of such states. The diff holds whole states for
 * recipes that came or went, but only UIDs and counts for those that stayed.
 */
#pragma once

#include "game/inventory/InventoryItem.h"

namespace zt {

class CraftingRecipe;

// How often a recipe can be crafted from the items that nobody wears.
struct RecipeState {
    static RecipeState Of(const CraftingRecipe* recipe, const InventoryItemsQueryResult& inventory);

    // Not owned: the recipe has to outlive the state.
    const CraftingRecipe* Recipe = nullptr;
    int PossibleCraftingQuantity = 0;
    ItemsByPrototype AvailableItemDict;
    // What one craft lacks.
    OrderedMap<const InventoryItemPrototype*, int> MissingItemsDict;
};

// Bits that can be combined: 1 | 2 = 3 says that both the quantity and the items changed.
enum class RecipeChangeFlags { None = 0, QuantityChanged = 1, AvailableItemsChanged = 2 };

constexpr RecipeChangeFlags operator|(RecipeChangeFlags a, RecipeChangeFlags b) {
    return static_cast<RecipeChangeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

struct PrototypeCountDelta {
    bool operator==(const PrototypeCountDelta&) const = default;

    std::string PrototypeUID;
    int OldCount = 0;
    int NewCount = 0;
};

struct RecipeDelta {
    std::string RecipeUID;
    RecipeChangeFlags Flags = RecipeChangeFlags::None;
    int OldQuantity = 0;
    int NewQuantity = 0;
    std::vector<PrototypeCountDelta> ItemDeltas;
};

struct RecipeStatesDiff {
    bool HasAny() const { return !Added.empty() || !Removed.empty() || !Modified.empty(); }

    std::vector<RecipeState> Added;
    std::vector<RecipeState> Removed;
    std::vector<RecipeDelta> Modified;
};

// The previous states are by recipe UID.
RecipeStatesDiff DiffStates(const OrderedMap<std::string, RecipeState>& previous,
                            const std::vector<RecipeState>& current);

} // namespace zt
