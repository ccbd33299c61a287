#pragma once

#include "engine/Prelude.h"
#include "game/inventory/InventoryItem.h"

namespace zt {

// A cell of the inventory menu: one kind of item, and how many of it are at hand.
class InventoryGridItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_icon, _button, _quantityLabel); }

    void SetItem(const InventoryItemPrototype* prototype, ItemSet items);
    void Highlight();

    static inline Event<ItemSet> ItemClicked;

private:
    void Awake() override;

    Ref<Image> _icon;
    Ref<Button> _button;
    Ref<Label> _quantityLabel;
    ItemSet _itemInstances;
};

} // namespace zt
