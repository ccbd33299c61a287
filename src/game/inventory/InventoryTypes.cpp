/*
 * Makes the inventory's types known to the type registry in one call. Assets, managers and menu
 * components go in by type alone, saved records together with a full name, and a few methods under
 * the name of an operation. FactoryManager is entered here only as a saved type, not in the plain
 * lists.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/FactoryManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/config/Character.h"
#include "game/inventory/config/FactoryInjectionSettings.h"
#include "game/inventory/ui/ClaimeableWorldItem.h"
#include "game/inventory/ui/CraftingMenu.h"
#include "game/inventory/ui/CraftingShopItem.h"
#include "game/inventory/ui/DragAndDropCanvas.h"
#include "game/inventory/ui/DraggableItemSlot.h"
#include "game/inventory/ui/FactoryMenu.h"
#include "game/inventory/ui/FactoryResetManualSpawnCostMenuItem.h"
#include "game/inventory/ui/InventionsSpawner.h"
#include "game/inventory/ui/InventoryGridItem.h"
#include "game/inventory/ui/InventoryItemSlot.h"
#include "game/inventory/ui/InventoryMenu.h"
#include "game/inventory/ui/RecipeGridItem.h"
#include "game/inventory/ui/RecipesShopMenu.h"
#include "game/inventory/ui/RewardGrantedMenu.h"

namespace zt {

void RegisterInventoryTypes(TypeRegistry& types) {
    types.Add<Character, InventoryItemPrototype, CraftingRecipe, CraftingRecipeUnlockRoute, FactoryInjectionSettings>();
    types.Add<InventoryManager, CraftingManager>();
    types.Add<InventoryItemSlot, InventoryGridItem, InventoryMenu, RewardGrantedMenu>();
    types.Add<DraggableItemSlot, DragAndDropCanvas, CraftingMenu, RecipeGridItem, RecipesShopMenu, CraftingShopItem>();
    types.Add<InventionsSpawner, ClaimeableWorldItem, FactoryMenu, FactoryResetManualSpawnCostMenuItem>();

    // These names are literals and do not follow the C++ names: a type can be renamed or moved
    // while its string stays. Data that carries a string stops matching as soon as the string
    // changes.
    types.AddSaved<InventoryManagerSavedProperties>("Assets.Scripts.Inventory.InventoryManagerSavedProperties");
    types.AddSaved<InventoryItemSavedProperties>("Assets.Scripts.Inventory.InventoryItemSavedProperties");
    types.AddSaved<CraftingManagerSavedProperties>("Assets.Scripts.Inventory.CraftingManagerSavedProperties");
    // A location files the factory's record under the factory's own name.
    types.AddSaved<FactoryManager>("Assets.Scripts.Lab.FactoryManager");
    // The path in the name is not the same for all of these types, so it is written out each time.
    types.AddSaved<FactorySavedProperties>("Assets.Scripts.Model.Save.FactorySavedProperties");

    types.Operation("ManualSpawn", &InventionsSpawner::ManualSpawn);
    // The operation's name and the method's differ here: Toggle runs Highlight.
    types.Operation("Toggle", &RecipeGridItem::Highlight);
    types.Operation("Deselect", &RecipeGridItem::Deselect);
}

} // namespace zt
