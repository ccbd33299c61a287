/*
 * Shows the item a character has equipped for one item type and hands clicks on to the inventory
 * menu. Initialize stores the character and location, then shows what InventoryManager reports as
 * equipped. A click moves the menu to this slot, opens it for that character and listens for its
 * closing, when the slot asks InventoryManager again.
 */
#include "game/inventory/ui/InventoryItemSlot.h"

#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/ICharacter.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/InventoryMenu.h"

namespace zt {

void InventoryItemSlot::Describe(Fields& fields) { FIELDS(_inventoryItemType, _icon, _button, _parentOfInventoryMenu); }

void InventoryItemSlot::Start() { StartRoutine(BindMenu()); }

// The click handler is attached after the menu has been found, so a click before that does
// nothing.
Task<> InventoryItemSlot::BindMenu() {
    Ref<UIMenu> menu = co_await UIManager::Instance()->GetMenuByTypeAsync(MenuType::InventoryMenu);
    _inventoryMenu = menu.As<InventoryMenu>();
    _button->Clicked.Subscribe(this, &InventoryItemSlot::OnClick);
}

void InventoryItemSlot::Initialize(ICharacter* character, LocationAsset* location) {
    _character = character;
    _location = location;
    ShowEquippedItem();
}

void InventoryItemSlot::ShowEquippedItem() {
    SetItem(_character ? InventoryManager::Instance()->GetEquippedItem(_inventoryItemType, _character) : std::nullopt);
}

// An empty optional passes the type check and gives the slot the unequipped icon of its type. An
// item of another type throws before the stored item changes.
void InventoryItemSlot::SetItem(std::optional<InventoryItem> item) {
    if (item && item->ItemType() != _inventoryItemType) {
        throw Error(ErrorKind::InvalidOperation,
                    Format("Inventory Item is not of the correct type. Required Type: {0}, received type {1}",
                           _inventoryItemType, item->ItemType()));
    }
    _inventoryItem = std::move(item);
    UpdateState();
}

void InventoryItemSlot::UpdateState() {
    const InventoryUISettings& settings = UIManager::Instance()->GetUISettings()->InventoryUISettingsArray;
    _icon->SetSprite(_inventoryItem ? _inventoryItem->Icon()
                                    : settings.GetInventoryTypeUISettings(_inventoryItemType).UnequippedSlotIcon);
    _icon->SetNativeSize();
}

void InventoryItemSlot::OnClick() {
    if (!_inventoryMenu || !_character) return;
    _inventoryMenu->BindToTransform(_parentOfInventoryMenu);
    // Drops the subscription of an earlier click, so that clicking again while the menu is open
    // does not run OnMenuClosed twice.
    _inventoryMenu->Closed.Unsubscribe(this);
    _inventoryMenu->Closed.Subscribe(this, &InventoryItemSlot::OnMenuClosed);
    _inventoryMenu->OpenMenu(_character, this, _location);
}

// The menu's selection may be that of another slot, which was clicked while it was open.
void InventoryItemSlot::OnMenuClosed() {
    _inventoryMenu->Closed.Unsubscribe(this);
    ShowEquippedItem();
}

} // namespace zt
