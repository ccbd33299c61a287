#pragma once

#include "engine/Prelude.h"
#include "game/inventory/RecipeState.h"

namespace zt {

class AnimationSequencer;
class DraggableItemSlot;
class RecipeGridItem;
class UIMenu;
class UIParticles;

ZT_ENUM(CraftingMenuTab, Items, Crafting, Shop);

struct ToggleTabData {
    void Describe(Fields& fields) { FIELDS(TabType, TabToggle, TabContent); }

    CraftingMenuTab TabType = CraftingMenuTab::Items;
    Ref<Toggle> TabToggle;
    Ref<GameObject> TabContent;
};

// The crafting bench, filled by dragging items or by picking a recipe. What lies on its grid is still in the
// inventory until it is crafted.
class CraftingMenu : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnOpened();
    void OnTabSelected(const ToggleTabData& selected);
    void SetInventoryItems();
    void SetRecipeItems(std::vector<RecipeState> states, const RecipeStatesDiff& diff);
    void ResetGrid();
    const CraftingRecipe* RecipeOnGrid() const;
    void OnGridChanged();
    void OnRecipeClicked(RecipeGridItem* item, const RecipeState& state);
    // Tells whether there was enough of everything.
    bool FillGrid(const CraftingRecipe& recipe);
    void SetOutputItem(const CraftingRecipe* recipe, bool available);
    void Craft();
    Task<> CelebrateRecipe(const CraftingRecipe* recipe);

    Ref<UIMenu> _menu;
    // The second is the one with the recipes.
    std::vector<ToggleTabData> _tabs;
    Ref<GameObject> _craftingSlotsTransform;
    Prefab _craftingSlotPrefab;
    Ref<GameObject> _inventorySlotsTransform;
    Prefab _inventorySlotPrefab;
    Ref<GameObject> _recipeSlotsTransform;
    Prefab _recipeSlotPrefab;
    Ref<GameObject> _noRecipesMessageWrapper;
    Ref<Image> _outputItemImage;
    Ref<Button> _craftButton;
    Ref<Label> _rewardAmount;
    Ref<GameObject> _noItemsMessageWrapper;
    Prefab _statFieldPrefab;
    Ref<GameObject> _statsFieldsWrapper;
    Ref<AnimationSequencer> _showStatsSequence;
    Ref<AnimationSequencer> _hideStatsSequence;
    Ref<AnimationSequencer> _unlockRecipeSequence;
    Ref<UIParticles> _unlockParticleEmitter;

    std::vector<Ref<DraggableItemSlot>> _craftingSlots;
    OrderedMap<const InventoryItemPrototype*, Ref<DraggableItemSlot>> _inventorySlotsByItems;
    // By recipe UID.
    OrderedMap<std::string, Ref<RecipeGridItem>> _recipeGridItems;
    Ref<RecipeGridItem> _selectedRecipeGridItem;
};

} // namespace zt
