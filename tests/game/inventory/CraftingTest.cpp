/*
 * Checks recipe matching, the announcements of recipe states, crafting itself and the crafting
 * menu in a booted test lab. The fixture loads two recipes before boot: one is bound to cells of a
 * nine-cell grid, the other asks only for totals. Tests stock the inventory with
 * InventoryItem::CreateItem, drive CraftingManager or the menu's widgets, then read back items,
 * diffs or label text. Some menu tests let time or frames pass before they check.
 */
#include "game/core/ui/UIMenu.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/ui/DragAndDropCanvas.h"
#include "game/inventory/ui/DraggableItemSlot.h"
#include "support/LabTest.h"

namespace zt {

namespace {

class CraftingTest : public LabTest {
protected:
    void BeforeBoot() override {
        LabTest::BeforeBoot();
        // Each {} is an empty cell, so sewing takes two coats in cell 0 and one in cell 4, three
        // in all. Its RewardAmount of 3 must not multiply an item output, while the sale's 7 is
        // paid out in full as a resource.
        Assets::LoadText(R"({ "$type": "CraftingRecipe", "$labels": ["CraftingRecipes"], "$items": [
          { "$id": "test-sewing", "UID": "sewing", "IsMatrixRecipe": true, "OutputItem": "test-gown", "RewardAmount": 3,
            "IngredientsArray": [{ "Item": "test-coat", "Amount": 2 }, {}, {}, {}, { "Item": "test-coat", "Amount": 1 },
                                 {}, {}, {}, {}] },
          { "$id": "test-sale", "UID": "sale", "OutputResource": "resource-research", "RewardAmount": 7,
            "RequiredItemsAndAmounts": [{ "Item": "test-tray", "Amount": 1 }, { "Item": "test-apron", "Amount": 2 }] }
        ] })");
        // Leaves the twin town with no shop offers, which the shop test needs for its empty route.
        Twin()->LocationShopSettings.clear();
    }

    static CraftingManager& Crafting() { return *CraftingManager::Instance(); }
    static const CraftingRecipe* Sewing() { return Assets::Get<CraftingRecipe>("test-sewing"); }
    static const CraftingRecipe* Sale() { return Assets::Get<CraftingRecipe>("test-sale"); }
    // The result of Find is dereferenced at once, so the path must name an object that exists
    // under the crafting menu.
    static GameObject& Part(const std::string& path) { return *Menu(MenuType::CraftingMenu).GetObject().Find(path); }
    static std::string TextOf(const std::string& path) { return Part(path).GetComponent<Label>()->Text(); }
};

TEST_F(CraftingTest, GridsMatchExactlyAndShapelessRecipesByTotals) {
    struct Cell {
        int index;
        const char* item;
        int amount;
    };
    // Each near miss breaks one rule: 3 coats in cell 0 are one too many, cells 1 and 5 hold the
    // right pattern shifted by one, and a coat beside the tray and aprons is surplus. The sale
    // still matches with its two aprons split 1 + 1, and an empty grid matches nothing.
    const struct {
        std::vector<Cell> cells;
        const CraftingRecipe* recipe;
    } cases[] = {{{{0, "test-coat", 2}, {4, "test-coat", 1}}, Sewing()},
                 {{{0, "test-coat", 3}, {4, "test-coat", 1}}, nullptr},
                 {{{1, "test-coat", 2}, {5, "test-coat", 1}}, nullptr},
                 {{{8, "test-tray", 1}, {2, "test-apron", 1}, {3, "test-apron", 1}}, Sale()},
                 {{{8, "test-tray", 1}, {2, "test-apron", 2}, {3, "test-coat", 1}}, nullptr},
                 {{}, nullptr}};
    for (const auto& [cells, recipe] : cases) {
        std::vector<ItemAndAmountPair> grid(9);
        for (const Cell& cell : cells) grid[cell.index] = {Item(cell.item), cell.amount};
        EXPECT_EQ(Crafting().GetRecipe(CraftingItemsPrototypesMatrix(grid)), recipe);
    }
}

TEST_F(CraftingTest, StatesCountFreeItemsAndAreAnnouncedOnlyWhenTheyChange) {
    std::vector<RecipeStatesDiff> diffs;
    // The callback holds a reference to the local vector, so it has to be unsubscribed before the
    // test returns; the fixture pointer is the key for that.
    Crafting().RecipeStatesChanged.Subscribe(
        this, [&](const std::vector<RecipeState>&, const RecipeStatesDiff& diff) { diffs.push_back(diff); });
    InventoryItem::CreateItem(Item("test-coat"), 2);
    Wear("test-coat", Hire("dudez"));
    Crafting().UnlockRecipe(Sewing());
    Crafting().GetAndUpdateRecipesState(Inventory().GetAllItems());
    ASSERT_EQ(diffs.size(), 1u);
    // Sewing needs 3 coats and 2 are free, so 1 is missing. The coat that is worn does not count.
    EXPECT_EQ(diffs[0].Added.at(0).MissingItemsDict.at(Item("test-coat")), 1);
    EXPECT_EQ(Crafting().GetNeedingRecipesForItem(Item("test-coat")).size(), 1u);

    InventoryItem::CreateItem(Item("test-coat"), 5);
    Crafting().GetAndUpdateRecipesState(Inventory().GetAllItems());
    // 2 + 5 = 7 free coats make two full sets of three with one left over, hence the quantity of
    // 2.
    const RecipeDelta& delta = diffs.at(1).Modified.at(0);
    EXPECT_EQ(delta.NewQuantity, 2);
    EXPECT_EQ(delta.Flags, RecipeChangeFlags::QuantityChanged | RecipeChangeFlags::AvailableItemsChanged);
    EXPECT_EQ(delta.ItemDeltas.at(0), (PrototypeCountDelta{"coat", 2, 7}));

    // A converted save has no set at all.
    Crafting().Load(std::make_shared<CraftingManagerSavedProperties>());
    // Loading an empty record drops the unlocked recipe, and subscribers hear of it as a removal.
    EXPECT_EQ(diffs.at(2).Removed.size(), 1u);
    Crafting().RecipeStatesChanged.Unsubscribe(this);
}

TEST_F(CraftingTest, CraftingGrantsTheOutputAndDestroysTheIngredients) {
    InventoryItem::CreateItem(Item("test-coat"), 4);
    InventoryItem::CreateItem(Item("test-apron"), 2);
    InventoryItem::CreateItem(Item("test-tray"));
    // The inventory is read again for each recipe, because the craft before it has destroyed
    // items.
    for (const CraftingRecipe* recipe : {Sewing(), Sale()})
        Crafting().TryCraft(recipe, Inventory().GetAllItems().AvailableItems);

    const ItemsByPrototype left = Inventory().GetAllItems().AvailableItems;
    EXPECT_EQ(left.size(), 2u);
    // Sewing used 3 of the 4 coats. The aprons and the tray went into the sale, so only the coat
    // and the gown have entries.
    EXPECT_EQ(left.at(Item("test-coat")).size(), 1u);
    EXPECT_EQ(left.at(Item("test-gown")).size(), 1u) << "one item, whatever the reward amount";
    EXPECT_EQ(Here().ResearchPoints(), 7);
    EXPECT_EQ(ErrorOf([&] { Crafting().TryCraft(Sewing(), left); }), "Not enough items to craft recipe test-sewing");
}

TEST_F(CraftingTest, ASecondPurchaseDuringTheCelebrationDoesNotLoseTheFirst) {
    InventoryItem::CreateItem(Item("test-coat"), 2);
    Menu(MenuType::CraftingMenu).OpenMenu();
    Crafting().UnlockRecipe(Sewing());
    RunSeconds(1);
    Crafting().UnlockRecipe(Sale());
    RunSeconds(1.2);
    // Cell 0 claims both coats, which leaves 0 of the 1 that cell 4 needs and keeps the button
    // disabled. The grid still shows sewing although the sale was unlocked after it.
    EXPECT_EQ(TextOf("CraftingGrid/0/Quantity"), "x2");
    EXPECT_EQ(TextOf("CraftingGrid/4/Quantity"), "x0/1");
    EXPECT_FALSE(Part("CraftButton").GetComponent<Button>()->IsInteractable());
}

TEST_F(CraftingTest, TheShopFollowsTheLocationUnderAHiddenTab) {
    Enter(Twin());
    EXPECT_EQ(Part("WorkshopRoute").ChildCount(), 0);
    // The menu has not been opened yet, so the check reads the object's own flag and not whether
    // it can be seen.
    EXPECT_TRUE(Part("NoOffers").IsActiveSelf());

    Enter(Town());
    Menu(MenuType::CraftingMenu).OpenMenu();
    Part("ShopTab").GetComponent<Toggle>()->SetIsOn(true);
    const GameObject& route = Part("WorkshopRoute");
    EXPECT_NE(route.GetChild(0)->Find("Header")->GetComponent<Label>()->Text(), "???");
    EXPECT_TRUE(route.GetChild(0)->Find("Buy")->IsActiveSelf());
    EXPECT_FALSE(route.GetChild(1)->Find("Buy")->IsActiveSelf());
}

TEST_F(CraftingTest, ASlotDestroyedInMidDragTakesItsPictureAlong) {
    InventoryItem::CreateItem(Item("test-coat"));
    Menu(MenuType::CraftingMenu).OpenMenu();
    Part("OwnedItems/Coat").GetComponent<DraggableItemSlot>()->OnBeginDrag({});
    const GameObject& canvas = DragAndDropCanvas::Instance()->GetObject();
    EXPECT_EQ(canvas.ChildCount(), 1);
    // Switching tabs takes the slot away without an end-drag call, so the picture and the dragging
    // state have to be cleared by the slot's removal.
    Part("RecipesTab").GetComponent<Toggle>()->SetIsOn(true);
    RunFrames(2);
    EXPECT_EQ(canvas.ChildCount(), 0);
    EXPECT_FALSE(DraggableItemSlot::IsDragging());
}

} // namespace

} // namespace zt
