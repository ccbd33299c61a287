/*
 * Fills one grid cell with a prototype's name, icon and instance count, and on a click or a direct
 * Highlight call raises the static ItemClicked event with the whole set.
 */
#include "game/inventory/ui/InventoryGridItem.h"

namespace zt {

void InventoryGridItem::Awake() { _button->Clicked.Subscribe(this, &InventoryGridItem::Highlight); }

void InventoryGridItem::SetItem(const InventoryItemPrototype* prototype, ItemSet items) {
    _itemInstances = std::move(items);
    GetObject().SetName(prototype->Name);
    _icon->SetSprite(prototype->Icon);
    _quantityLabel->SetText(Format("x{0}", _itemInstances.size()));
}

void InventoryGridItem::Highlight() {
    ItemClicked.Raise(_itemInstances);
    GetComponent<Toggle>()->SetIsOn(true);
}

} // namespace zt
