/*
 * Runs the crafting screen: free items are dragged from the inventory slots to a grid of nine
 * cells, and a change of the grid looks up the recipe that it makes. Start builds the grid once
 * and subscribes to the events. Opening, a change of tab, a click on a recipe and a successful
 * craft all go through ResetGrid, which brings the slots back in step with InventoryManager. The
 * output, its boosts and the craft button are set in SetOutputItem alone. CraftingManager does the
 * crafting and reports changed recipes through its events.
 */
#include "game/inventory/ui/CraftingMenu.h"

#include "engine/tween/AnimationSequencer.h"
#include "engine/ui/UIParticles.h"
#include "game/core/Analytics.h"
#include "game/core/TransformExtensions.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/AudioManager.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/BoostFields.h"
#include "game/inventory/ui/DraggableItemSlot.h"
#include "game/inventory/ui/RecipeGridItem.h"

namespace zt {

namespace {

constexpr double CELEBRATION_SECONDS = 2;

// A shapeless recipe has no layout to show.
std::string DescribeShapeless(const CraftingRecipe& recipe) {
    std::string text = "Drag anywhere on the grid:";
    for (const auto& [item, pair] : recipe.GetItemsAndAmounts())
        text += Format("<br>{0} x{1}", item->Name, pair.Amount);
    return text;
}

} // namespace

void CraftingMenu::Describe(Fields& fields) {
    FIELDS(_menu, _tabs, _craftingSlotsTransform, _craftingSlotPrefab, _inventorySlotsTransform, _inventorySlotPrefab,
           _recipeSlotsTransform, _recipeSlotPrefab, _noRecipesMessageWrapper, _outputItemImage, _craftButton,
           _rewardAmount, _noItemsMessageWrapper, _statFieldPrefab, _statsFieldsWrapper, _showStatsSequence,
           _hideStatsSequence, _unlockRecipeSequence, _unlockParticleEmitter);
}

void CraftingMenu::Start() {
    _craftButton->Clicked.Subscribe(this, &CraftingMenu::Craft);
    TransformExtensions::DestroyAllChildren(_craftingSlotsTransform);
    for (int cell = 0; cell < CraftingItemsPrototypesMatrix::CELLS; ++cell) {
        Ref<DraggableItemSlot> slot = _craftingSlotPrefab.Instantiate<DraggableItemSlot>(_craftingSlotsTransform);
        slot->GetObject().SetName(ToText(cell));
        slot->Clear();
        // Subscribed only after Clear, so that nothing raised by that call reaches OnGridChanged
        // while the grid is half built.
        slot->ItemChanged.Subscribe(this, &CraftingMenu::OnGridChanged);
        // The index in this list is the cell's number, on which RecipeOnGrid and FillGrid rely.
        _craftingSlots.push_back(slot);
    }
    for (const ToggleTabData& tab : _tabs) tab.TabToggle->TurnedOn.Subscribe(this, [this, tab] { OnTabSelected(tab); });

    Ref<CraftingManager> crafting = CraftingManager::Instance();
    _menu->Opened.Subscribe(this, &CraftingMenu::OnOpened);
    crafting->RecipeStatesChanged.Subscribe(this, &CraftingMenu::SetRecipeItems);
    crafting->RecipeUnlocked.Subscribe(this,
                                       [this](const CraftingRecipe* recipe) { StartRoutine(CelebrateRecipe(recipe)); });
    RecipeGridItem::ItemClicked.Subscribe(this, &CraftingMenu::OnRecipeClicked);
    SetOutputItem(nullptr, false);
    // Comes after the tabs' subscriptions, so that OnTabSelected can hear it and show only the
    // first tab's content.
    At(_tabs, 0).TabToggle->SetIsOn(true);
}

void CraftingMenu::OnOpened() {
    // The empty diff means that no recipe is sorted to the front as new.
    SetRecipeItems(CraftingManager::Instance()->GetAndUpdateRecipesState(InventoryManager::Instance()->GetAllItems()),
                   {});
    ResetGrid();
}

void CraftingMenu::OnTabSelected(const ToggleTabData& selected) {
    ResetGrid();
    if (selected.TabType == CraftingMenuTab::Items && _selectedRecipeGridItem) _selectedRecipeGridItem->Deselect();
    for (const ToggleTabData& tab : _tabs) tab.TabContent->SetActive(tab.TabToggle == selected.TabToggle);
}

void CraftingMenu::SetInventoryItems() {
    _inventorySlotsByItems.clear();
    TransformExtensions::DestroyAllChildren(_inventorySlotsTransform);
    const InventoryItemsQueryResult items = InventoryManager::Instance()->GetAllItems();
    _noItemsMessageWrapper->SetActive(items.AvailableItems.empty());
    for (const auto& [prototype, instances] : items.AvailableItems) {
        Ref<DraggableItemSlot> slot = _inventorySlotPrefab.Instantiate<DraggableItemSlot>(_inventorySlotsTransform);
        slot->GetObject().SetName(prototype->Name);
        slot->SetItemsAndInitialize(prototype, instances);
        _inventorySlotsByItems.Add(prototype, slot);
    }
}

void CraftingMenu::SetRecipeItems(std::vector<RecipeState> states, const RecipeStatesDiff& diff) {
    _recipeGridItems.clear();
    TransformExtensions::DestroyAllChildren(_recipeSlotsTransform);
    _noRecipesMessageWrapper->SetActive(states.empty());
    StableSortByDescending(states, &RecipeState::PossibleCraftingQuantity);
    // The later sort decides first: new recipes lead, and within each group the order by quantity
    // survives. Old recipes with 5 and 3 and a new one with 1 end up as 1, 5, 3.
    StableSortByDescending(states, [&diff](const RecipeState& state) {
        return CountIf(diff.Added, [&state](const RecipeState& added) { return added.Recipe == state.Recipe; });
    });
    for (const RecipeState& state : states) {
        Ref<RecipeGridItem> item = _recipeSlotPrefab.Instantiate<RecipeGridItem>(_recipeSlotsTransform);
        item->GetObject().SetName(state.Recipe->AssetId());
        item->SetItemAndInitialize(state);
        _recipeGridItems.Add(state.Recipe->UID, item);
    }
}

void CraftingMenu::ResetGrid() {
    // Nothing is dragged back: the grid is emptied and the inventory slots are rebuilt from
    // InventoryManager.
    for (DraggableItemSlot* slot : _craftingSlots) slot->Clear();
    SetInventoryItems();
}

const CraftingRecipe* CraftingMenu::RecipeOnGrid() const {
    std::vector<ItemAndAmountPair> cells;
    for (const DraggableItemSlot* slot : _craftingSlots) cells.push_back({slot->ItemPrototype(), slot->Count()});
    // The matrix holds the layout as well as the totals per item, so the lookup has what either
    // kind of recipe needs.
    return CraftingManager::Instance()->GetRecipe(CraftingItemsPrototypesMatrix(cells));
}

void CraftingMenu::OnGridChanged() {
    const CraftingRecipe* recipe = RecipeOnGrid();
    SetOutputItem(recipe, recipe != nullptr);
}

void CraftingMenu::OnRecipeClicked(RecipeGridItem* item, const RecipeState& state) {
    _selectedRecipeGridItem = item;
    // Takes away what an earlier click has laid on the grid, so that FillGrid starts from the
    // whole stock.
    ResetGrid();
    if (state.Recipe->IsMatrixRecipe) {
        // FillGrid has finished before the output is set, so the clicked recipe is what stays on
        // display, half faded if the grid is incomplete.
        SetOutputItem(state.Recipe, FillGrid(*state.Recipe));
    } else {
        ZTTooltip::Instance()->ShowTooltip(DescribeShapeless(*state.Recipe), &item->GetObject(), Vec2{0, 100});
    }
}

bool CraftingMenu::FillGrid(const CraftingRecipe& recipe) {
    bool isComplete = true;
    for (int cell = 0; cell < std::ssize(recipe.IngredientsArray); ++cell) {
        const auto& [item, amount] = recipe.IngredientsArray[cell];
        if (!item) continue;
        DraggableItemSlot& slot = *At(_craftingSlots, cell);
        // Cells with the same item draw on the same source slot. The loop ends when the cell is
        // full or the source is empty, so each drag has to move something.
        DraggableItemSlot* source = _inventorySlotsByItems.GetOr(item);
        while (slot.Count() < amount && source && source->Count() > 0) source->DragToSlot(slot);
        // A cell that needs 2 with 1 in stock is marked with the full 2 and makes the result
        // false; the remaining cells are still filled.
        if (slot.Count() < amount) {
            slot.SetUnavailableItem(item, amount);
            isComplete = false;
        }
    }
    return isComplete;
}

void CraftingMenu::SetOutputItem(const CraftingRecipe* recipe, bool available) {
    // Checked before anything on screen changes. Past this point a recipe has exactly one output,
    // on which GetIcon relies.
    if (recipe && recipe->GetRewardType() == RewardType::NA) {
        throw Error(ErrorKind::InvalidOperation,
                    "Recipe " + recipe->AssetId() + " doesn't have the correct reward type.");
    }
    const std::vector<Boost> boosts = recipe && recipe->OutputItem ? recipe->OutputItem->Boosts : std::vector<Boost>();
    // An empty list also clears the last recipe's fields. The opposite sequence is then killed
    // before the right one plays, so that the two do not run against each other.
    ShowBoostFields(boosts, _statFieldPrefab, _statsFieldsWrapper, BoostFieldStyle::Big);
    (boosts.empty() ? _showStatsSequence : _hideStatsSequence)->Kill();
    (boosts.empty() ? _hideStatsSequence : _showStatsSequence)->Play();
    _outputItemImage->SetSprite(recipe ? recipe->GetIcon() : UIManager::Instance()->GetUISettings()->TransparentSprite);
    _outputItemImage->SetAlpha(available ? 1 : 0.5f);
    _rewardAmount->SetText(recipe ? "x" + recipe->RewardAmount.ToString() : "");
    _craftButton->SetInteractable(available);
}

void CraftingMenu::Craft() {
    ItemsByPrototype instances;
    for (const DraggableItemSlot* slot : _craftingSlots) {
        for (const InventoryItem& item : slot->ItemInstances()) instances[item.Prototype].Add(item);
    }
    // Looked up anew from the slots, not taken from the last clicked recipe, because the player
    // may have changed the grid since.
    const CraftingRecipe* recipe = RecipeOnGrid();
    if (!recipe || instances.empty()) return;

    Ref<CraftingManager> crafting = CraftingManager::Instance();
    const CraftingResult result = crafting->TryCraft(recipe, instances);
    if (result == CraftingResult::Empty()) return;
    if (result.Resource)
        ResourceCollectorManager::Instance()->CollectResource(&_outputItemImage->GetObject(), result.Resource,
                                                              result.Amount);
    Analytics::LogEvent("craft_recipe", "id", result.Item ? result.Item->Prototype->Name : result.Resource->Name);
    // Has to follow the craft, so that the recipes are measured against what is left. The returned
    // states are not used here; the recipe list listens to RecipeStatesChanged.
    crafting->GetAndUpdateRecipesState(InventoryManager::Instance()->GetAllItems());
    ResetGrid();
}

Task<> CraftingMenu::CelebrateRecipe(const CraftingRecipe* recipe) {
    Analytics::LogEvent("purchased_recipe", "id", recipe->GetName());
    _unlockParticleEmitter->SetSprite(recipe->GetIcon());
    AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::Celebration);
    _unlockRecipeSequence->Play();
    co_await UnscaledSeconds(CELEBRATION_SECONDS);
    // A switch of tab goes through OnTabSelected, which resets the grid and activates the tab's
    // content, so it comes before the highlight.
    At(_tabs, 1).TabToggle->SetIsOn(true);
    // Looked up only now: another purchase during the wait rebuilds the list.
    if (Ref<RecipeGridItem> item = _recipeGridItems.GetOr(recipe->UID)) item->Highlight();
}

} // namespace zt
