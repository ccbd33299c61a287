#pragma once

#include "game/core/Singleton.h"
#include "game/inventory/CraftingManagerSavedProperties.h"
#include "game/inventory/RecipeState.h"
#include "game/inventory/config/CraftingRecipe.h"

namespace zt {

// An item or a resource; neither when nothing was made.
struct CraftingResult {
    static CraftingResult Empty() { return {}; }
    bool operator==(const CraftingResult&) const = default;

    std::optional<InventoryItem> Item;
    const ZTResource* Resource = nullptr;
    BigDouble Amount;
};

// The recipes: which are unlocked, how often each can be crafted, and the crafting itself.
class CraftingManager : public Singleton<CraftingManager> {
public:
    Task<> LoadAssetsAndInitialize(std::function<void(bool)> callback);
    void Load(std::shared_ptr<CraftingManagerSavedProperties> loaded);
    std::shared_ptr<CraftingManagerSavedProperties> GetSavedProperties() const { return _savedProperties; }

    bool IsRecipeUnlocked(const CraftingRecipe* recipe) const;
    void UnlockRecipe(const CraftingRecipe* recipe);

    // The states follow the inventory only when this is called.
    std::vector<RecipeState> GetAndUpdateRecipesState(const InventoryItemsQueryResult& inventory);
    // The bought recipes that lack the item.
    std::vector<RecipeState> GetNeedingRecipesForItem(const InventoryItemPrototype* item) const;

    // Locked recipes match too. None if nothing does.
    const CraftingRecipe* GetRecipe(const CraftingItemsPrototypesMatrix& grid) const;
    // Grants the output, then destroys the ingredients, which it takes from the instances.
    CraftingResult TryCraft(const CraftingRecipe* recipe, ItemsByPrototype instances);

    // The listener hears the recipe's state at every recomputation, changed or not.
    template <class Owner, class Listener>
    void SubscribeToRecipeState(const std::string& recipeUID, Owner* owner, Listener listener) {
        Subscribers& subscribers = _recipeStateSubscribers[recipeUID];
        subscribers.Changed.Subscribe(owner, listener);
        subscribers.Owners.push_back(owner);
    }
    void UnsubscribeFromRecipeState(const std::string& recipeUID, const Object* owner);
    bool IsSubscribed(const std::string& recipeUID, const Object* owner) const;

    Event<std::vector<RecipeState>, RecipeStatesDiff> RecipeStatesChanged;
    Event<const CraftingRecipe*> RecipeUnlocked;

private:
    struct Subscribers {
        Event<RecipeState> Changed;
        std::vector<Ref<const Object>> Owners;
    };

    void RefreshStates();

    std::vector<Ref<CraftingRecipe>> _allCraftingRecipes;
    OrderedMap<std::string, RecipeState> _recipeStatesByUID;
    OrderedMap<std::string, Subscribers> _recipeStateSubscribers;
    OrderedMap<CraftingItemsPrototypesMatrix, const CraftingRecipe*> _recipesByMatrix;
    std::shared_ptr<CraftingManagerSavedProperties> _savedProperties;
};

} // namespace zt
