#pragma once

#include "game/core/ui/UIMenu.h"
#include "game/inventory/InventoryItem.h"

namespace zt {

class InventoryItemSlot;

// Lists what a character may wear in one slot, and puts the picked item on or takes it off.
class InventoryMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    using UIMenu::OpenMenu;
    void OpenMenu(ICharacter* character, const InventoryItemSlot* slot, const LocationAsset* location);
    void SetItems(const InventoryItemsQueryResult& itemsToSet);
    void UpdateState();
    // What the character wears in the slot.
    const std::optional<InventoryItem>& SelectedItem() const { return _selectedItem; }

private:
    void Awake() override;
    void KeepOnScreen();
    void OnItemClicked(const ItemSet& items);
    void OnAction();

    Ref<GameObject> _itemsGrid;
    Prefab _gridItemPrefab;
    Ref<GameObject> _noItemsMessage;
    Ref<Label> _itemNameLabel;
    Ref<GameObject> _statsList;
    Prefab _statFieldPrefab;
    Ref<Button> _actionButton;
    Ref<Graphic> _actionButtonBackground;
    Ref<Image> _actionButtonIcon;
    Color _actionButtonEquipBackground;
    Color _actionButtonUnequipBackground;
    Sprite _actionButtonEquipIcon;
    Sprite _actionButtonUnequipIcon;
    // The least distance of the menu's middle from the screen's top and bottom.
    float _screenMargin = 0;

    std::optional<InventoryItem> _highlightedItem;
    std::optional<InventoryItem> _selectedItem;
    Ref<ICharacter> _associatedCharacter;
};

} // namespace zt
