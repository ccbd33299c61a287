/*
 * Works out how often a recipe can be crafted and what has changed between two rounds of such
 * results. RecipeState::Of counts the free items for each ingredient and lets the scarcest one set
 * the limit. DiffStates matches the states by recipe UID and leaves the comparison of the
 * ingredients to DiffItemCounts.
 */
#include "game/inventory/RecipeState.h"

#include "game/inventory/config/CraftingRecipe.h"

namespace zt {

namespace {

std::vector<PrototypeCountDelta> DiffItemCounts(const ItemsByPrototype& previous, const ItemsByPrototype& current) {
    OrderedMap<std::string, int> oldCounts;
    for (const auto& [prototype, items] : previous) oldCounts[prototype->UID] = static_cast<int>(items.size());
    std::vector<PrototypeCountDelta> deltas;
    for (const auto& [prototype, items] : current) {
        PrototypeCountDelta delta{prototype->UID, oldCounts.GetOr(prototype->UID), static_cast<int>(items.size())};
        if (delta.OldCount != delta.NewCount) deltas.push_back(delta);
        oldCounts.erase(prototype->UID);
    }
    // What is left over was in the previous map only, so its count falls to 0.
    for (const auto& [uid, count] : oldCounts) deltas.push_back({uid, count, 0});
    return deltas;
}

} // namespace

RecipeState RecipeState::Of(const CraftingRecipe* recipe, const InventoryItemsQueryResult& inventory) {
    RecipeState state;
    state.Recipe = recipe;
    std::optional<int> fewest;
    for (const auto& [item, pair] : recipe->GetItemsAndAmounts()) {
        const ItemSet* available = inventory.AvailableItems.Find(item);
        const int count = available ? static_cast<int>(available->size()) : 0;
        if (available) state.AvailableItemDict[item] = *available;
        // With 3 needed and 1 free, 2 are missing; with none free, all 3 are.
        if (!available || count < pair.Amount) state.MissingItemsDict[item] = pair.Amount - count;
        // Whole crafts only: 7 items at 3 each give 2. An ingredient with the amount 0 gives 0 and
        // so makes the recipe uncraftable.
        const int quantity = pair.Amount > 0 ? count / pair.Amount : 0;
        fewest = std::min(fewest.value_or(quantity), quantity);
    }
    // A recipe without ingredients counts as not craftable, rather than as craftable without
    // limit.
    state.PossibleCraftingQuantity = fewest.value_or(0);
    return state;
}

RecipeStatesDiff DiffStates(const OrderedMap<std::string, RecipeState>& previous,
                            const std::vector<RecipeState>& current) {
    RecipeStatesDiff diff;
    OrderedSet<std::string> seen;
    for (const RecipeState& state : current) {
        const std::string& uid = state.Recipe->UID;
        const RecipeState* old = previous.Find(uid);
        if (!old) {
            diff.Added.push_back(state);
            continue;
        }
        seen.Add(uid);
        RecipeDelta delta{uid, RecipeChangeFlags::None, old->PossibleCraftingQuantity, state.PossibleCraftingQuantity,
                          DiffItemCounts(old->AvailableItemDict, state.AvailableItemDict)};
        // The items can change while the quantity stays: going from 6 to 7 at 3 each leaves it at
        // 2, and only this flag is set.
        if (!delta.ItemDeltas.empty()) delta.Flags = RecipeChangeFlags::AvailableItemsChanged;
        if (delta.OldQuantity != delta.NewQuantity) delta.Flags = delta.Flags | RecipeChangeFlags::QuantityChanged;
        if (delta.Flags != RecipeChangeFlags::None) diff.Modified.push_back(std::move(delta));
    }
    for (const auto& [uid, state] : previous) {
        if (!seen.contains(uid)) diff.Removed.push_back(state);
    }
    return diff;
}

} // namespace zt
