/*
 * Fills a grid with the items that fit one slot of a character, and equips or removes the one
 * picked. OpenMenu queries InventoryManager and passes the result to SetItems, which builds the
 * cells. A cell reports its click through the static InventoryGridItem::ItemClicked, and
 * OnItemClicked turns that into the highlighted item that UpdateState displays and OnAction acts
 * on. The selected item is what is worn, the highlighted one is what the button will affect.
 */
#include "game/inventory/ui/InventoryMenu.h"

#include "engine/render/Screen.h"
#include "game/core/Analytics.h"
#include "game/core/TransformExtensions.h"
#include "game/hud/AudioManager.h"
#include "game/inventory/ICharacter.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/BoostFields.h"
#include "game/inventory/ui/InventoryGridItem.h"
#include "game/inventory/ui/InventoryItemSlot.h"

namespace zt {

void InventoryMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_itemsGrid, _gridItemPrefab, _noItemsMessage, _itemNameLabel, _statsList, _statFieldPrefab, _actionButton,
           _actionButtonBackground, _actionButtonIcon, _actionButtonEquipBackground, _actionButtonUnequipBackground,
           _actionButtonEquipIcon, _actionButtonUnequipIcon, _screenMargin);
}

void InventoryMenu::Awake() {
    UIMenu::Awake();
    InventoryGridItem::ItemClicked.Subscribe(this, &InventoryMenu::OnItemClicked);
    _actionButton->Clicked.Subscribe(this, &InventoryMenu::OnAction);
}

void InventoryMenu::OpenMenu(ICharacter* character, const InventoryItemSlot* slot, const LocationAsset* location) {
    KeepOnScreen();
    OpenMenu();
    // SetItems highlights a cell just when something is worn. Without this reset, a bare slot
    // would keep the pick from the last time the menu was open.
    _highlightedItem.reset();
    _associatedCharacter = character;
    Ref<InventoryManager> inventory = InventoryManager::Instance();
    InventoryItemsQueryResult items = inventory->GetItems(slot->GetInventoryItemType(), character, location);
    _selectedItem = inventory->GetEquippedItem(slot->GetInventoryItemType(), character);
    items.SetEquippedItem(_selectedItem);
    SetItems(items);
}

// The slot has moved the menu to itself.
void InventoryMenu::KeepOnScreen() {
    // With a margin of 2 and a screen height of 10, a slot at height 9.5 puts the menu at 8.
    const float height = Clamp(GetObject().Position().y, _screenMargin, Screen::SIZE.y - _screenMargin);
    GetObject().SetPosition({Screen::SIZE.x / 2, height});
}

void InventoryMenu::SetItems(const InventoryItemsQueryResult& itemsToSet) {
    TransformExtensions::DestroyAllChildren(_itemsGrid);
    const InventoryItemPrototype* worn = _selectedItem ? _selectedItem->Prototype : nullptr;
    if (worn) {
        // The worn instance joins the spare ones of its kind, so two spares and the worn one show
        // as "x3". It must not be in the available set already, or Add fails and this throws.
        ItemSet items = itemsToSet.AvailableItems.GetOr(worn);
        if (!items.Add(*_selectedItem))
            throw Error(ErrorKind::InvalidOperation, "Duplicate hashset entry for SelectedItem " + worn->UID);
        Ref<InventoryGridItem> cell = _gridItemPrefab.Instantiate<InventoryGridItem>(_itemsGrid);
        cell->SetItem(worn, items);
        // Goes through ItemClicked to OnItemClicked, which finds the worn instance in the set and
        // makes it the highlighted item.
        cell->Highlight();
    }
    for (const auto& [prototype, items] : itemsToSet.AvailableItems) {
        // The worn kind already has its cell at the front of the grid.
        if (prototype != worn) _gridItemPrefab.Instantiate<InventoryGridItem>(_itemsGrid)->SetItem(prototype, items);
    }
    _noItemsMessage->SetActive(_itemsGrid->ChildCount() == 0);
    UpdateState();
}

void InventoryMenu::OnItemClicked(const ItemSet& items) {
    // The worn instance wins over its spares, so that clicking its cell offers to take it off.
    // Otherwise the first of the set stands for the kind, which means the set must not be empty.
    _highlightedItem = _selectedItem && items.contains(*_selectedItem) ? *_selectedItem : *items.begin();
    UpdateState();
}

void InventoryMenu::UpdateState() {
    // With nothing highlighted this is false: the button gets the unequip background but is
    // disabled, and its icon is hidden.
    const bool equips = _highlightedItem && !_highlightedItem->IsAssigned();
    _actionButton->SetInteractable(_highlightedItem.has_value());
    _actionButtonBackground->SetColor(equips ? _actionButtonEquipBackground : _actionButtonUnequipBackground);
    _actionButtonIcon->SetActive(_highlightedItem.has_value());
    _actionButtonIcon->SetSprite(equips ? _actionButtonEquipIcon : _actionButtonUnequipIcon);
    _itemNameLabel->SetText(_highlightedItem ? _highlightedItem->Prototype->Name : "");
    ShowBoostFields(_highlightedItem ? _highlightedItem->Boosts() : std::vector<Boost>(), _statFieldPrefab, _statsList,
                    BoostFieldStyle::Small);
}

void InventoryMenu::OnAction() {
    if (_highlightedItem && _associatedCharacter && IsOpen()) {
        const InventoryItem item = *_highlightedItem;
        // Read before AssignItem, which changes the assignment. The event and the sound below
        // depend on what the click meant, not on the state after it.
        const bool equips = !item.IsAssigned();
        _selectedItem = equips ? _highlightedItem : std::nullopt;
        item.AssignItem(equips ? _associatedCharacter.Get() : nullptr);
        if (equips) Analytics::LogEvent("Equip_Item", "id", item.Prototype->Name);
        if (_associatedCharacter->GetCharacterType() == CharacterType::Muscle) {
            AudioManager::Instance()->PlayAudioClipByTag(equips ? AudioAssetTag::MuscleUpgrade
                                                                : AudioAssetTag::MuscleDowngrade);
        }
    }
    // Closes even when there was nothing to act on.
    CloseMenu();
}

} // namespace zt
