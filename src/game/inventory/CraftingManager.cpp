/*
 * Loads the crafting recipes, tracks which are unlocked and what the inventory allows of each, and
 * carries out the crafting. Loading indexes the matrix recipes by their layout, then sets up the
 * saved unlocks and computes the first states. Unlocking a recipe computes them again, while
 * crafting doesn't, so a caller must pass in the new inventory afterwards to bring them up to
 * date.
 */
#include "game/inventory/CraftingManager.h"

#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/RewardGrantedMenu.h"

namespace zt {

namespace {

CraftingResult GrantOutput(const CraftingRecipe& recipe) {
    CraftingResult result;
    result.Amount = recipe.RewardAmount;
    switch (recipe.GetRewardType()) {
    case RewardType::InventoryItem:
        result.Item = InventoryItem::CreateItem(recipe.OutputItem);
        RewardGrantedMenu::Instance()->Open(recipe.OutputItem, BigDouble::Truncate(recipe.RewardAmount), true, true);
        return result;
    case RewardType::ZTResource:
        result.Resource = recipe.OutputResource;
        LocationsManager::Instance()->ActiveLocation->ChangeResource(result.Resource->ResourceType, result.Amount);
        return result;
    default:
        // Thrown before TryCraft gets to the ingredients, so a recipe of another type destroys
        // none.
        throw Error(ErrorKind::InvalidOperation, "Recipe " + recipe.AssetId() + " must be of resource or item type");
    }
}

void ConsumeIngredients(const CraftingRecipe& recipe, ItemsByPrototype& instances) {
    for (const ItemAndAmountPair& pair :
         recipe.IsMatrixRecipe ? recipe.IngredientsArray : recipe.RequiredItemsAndAmounts) {
        ItemSet* items = pair.Item ? instances.Find(pair.Item) : nullptr;
        if (!items) continue;
        if (std::ssize(*items) < pair.Amount) {
            throw Error(ErrorKind::InvalidOperation, "Not enough items to craft recipe " + recipe.AssetId());
        }
        for (int i = 0; i < pair.Amount; ++i) {
            // Takes from the back: of three items with an amount of 2, the first remains. The item
            // is copied out because it is still needed to erase its entry, and erasing keeps the
            // next turn from picking it again.
            InventoryItem last = items->Values().back();
            InventoryItem::DestroyItem(last);
            items->erase(last);
        }
    }
}

} // namespace

Task<> CraftingManager::LoadAssetsAndInitialize(std::function<void(bool)> callback) {
    _allCraftingRecipes = Assets::LoadByLabel<CraftingRecipe>("CraftingRecipes");
    for (const CraftingRecipe* recipe : _allCraftingRecipes) {
        if (recipe->IsMatrixRecipe)
            _recipesByMatrix.Add(CraftingItemsPrototypesMatrix(recipe->IngredientsArray), recipe);
    }
    // Needs the recipes loaded above. It puts empty saved properties in place, so that the unlock
    // checks have something to read before a save arrives.
    Load(nullptr);
    callback(true);
    co_return;
}

void CraftingManager::Load(std::shared_ptr<CraftingManagerSavedProperties> loaded) {
    _savedProperties = loaded ? std::move(loaded) : std::make_shared<CraftingManagerSavedProperties>();
    // The other methods dereference the set without a check, so it must exist from here on.
    if (!_savedProperties->UnlockedRecipes) _savedProperties->UnlockedRecipes.emplace();
    RefreshStates();
}

bool CraftingManager::IsRecipeUnlocked(const CraftingRecipe* recipe) const {
    return recipe->StartsUnlocked || _savedProperties->UnlockedRecipes->contains(recipe->UID);
}

void CraftingManager::UnlockRecipe(const CraftingRecipe* recipe) {
    _savedProperties->UnlockedRecipes->Add(recipe->UID);
    RefreshStates();
    // Raised after the refresh, so that listeners already find a state for the new recipe.
    RecipeUnlocked.Raise(recipe);
}

void CraftingManager::RefreshStates() { GetAndUpdateRecipesState(InventoryManager::Instance()->GetAllItems()); }

// Rebuilds the state of every unlocked recipe from the given inventory. Listeners to a single
// recipe hear each rebuild, while RecipeStatesChanged is raised only if the list differs from the
// stored one.
std::vector<RecipeState> CraftingManager::GetAndUpdateRecipesState(const InventoryItemsQueryResult& inventory) {
    OrderedMap<std::string, RecipeState> statesByUID;
    for (const CraftingRecipe* recipe : _allCraftingRecipes) {
        if (!IsRecipeUnlocked(recipe)) continue;
        const RecipeState& state = statesByUID.Add(recipe->UID, RecipeState::Of(recipe, inventory));
        // The stored states are replaced only after this loop, so a listener that calls
        // GetNeedingRecipesForItem from here still gets the previous ones.
        _recipeStateSubscribers[recipe->UID].Changed.Raise(state);
    }
    std::vector<RecipeState> states = statesByUID.Values();
    const RecipeStatesDiff diff = DiffStates(_recipeStatesByUID, states);
    if (diff.HasAny()) {
        // Stored before the event, so that its listeners query the new states. The list was taken
        // out above because this move empties the map.
        _recipeStatesByUID = std::move(statesByUID);
        RecipeStatesChanged.Raise(states, diff);
    }
    return states;
}

std::vector<RecipeState> CraftingManager::GetNeedingRecipesForItem(const InventoryItemPrototype* item) const {
    std::vector<RecipeState> needing;
    // Walks the saved unlocks, so a recipe that merely starts unlocked is left out. A saved UID
    // without a state is skipped.
    for (const std::string& uid : *_savedProperties->UnlockedRecipes) {
        const RecipeState* state = _recipeStatesByUID.Find(uid);
        if (state && state->MissingItemsDict.contains(item)) needing.push_back(*state);
    }
    return needing;
}

// An exact layout wins. Failing that, the first recipe without a matrix whose amounts equal the
// grid's is taken, wherever the items lie: one that needs two of an item doesn't match a grid with
// three.
const CraftingRecipe* CraftingManager::GetRecipe(const CraftingItemsPrototypesMatrix& grid) const {
    if (const CraftingRecipe* recipe = _recipesByMatrix.GetOr(grid)) return recipe;
    for (const CraftingRecipe* recipe : _allCraftingRecipes) {
        if (!recipe->IsMatrixRecipe && recipe->GetItemsAndAmounts() == grid.ItemCountByPrototype) return recipe;
    }
    return nullptr;
}

CraftingResult CraftingManager::TryCraft(const CraftingRecipe* recipe, ItemsByPrototype instances) {
    CraftingResult result = GrantOutput(*recipe);
    if (result.Amount > 0) ConsumeIngredients(*recipe, instances);
    return result;
}

void CraftingManager::UnsubscribeFromRecipeState(const std::string& recipeUID, const Object* owner) {
    Subscribers& subscribers = _recipeStateSubscribers[recipeUID];
    subscribers.Changed.Unsubscribe(owner);
    // Removes every entry of the owner, however often it subscribed, and clears out owners whose
    // reference has become null.
    std::erase_if(subscribers.Owners, [owner](const Object* other) { return !other || other == owner; });
}

bool CraftingManager::IsSubscribed(const std::string& recipeUID, const Object* owner) const {
    // Find, unlike the index operator used when subscribing, adds no entry for an unknown UID.
    const Subscribers* subscribers = _recipeStateSubscribers.Find(recipeUID);
    return subscribers && Contains(subscribers->Owners, owner);
}

} // namespace zt
