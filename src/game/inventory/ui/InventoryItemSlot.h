#pragma once

#include "engine/Prelude.h"
#include "game/inventory/InventoryItem.h"

namespace zt {

class InventoryMenu;

// One equipment slot on a character's row: it shows what is worn, and opens the inventory menu.
class InventoryItemSlot : public Component {
public:
    void Describe(Fields& fields) override;

    // The row calls this whenever it refreshes.
    void Initialize(ICharacter* character, LocationAsset* location);
    InventoryItemType GetInventoryItemType() const { return _inventoryItemType; }
    void SetItem(std::optional<InventoryItem> item);
    void UpdateState();
    void OnClick();

private:
    void Start() override;
    Task<> BindMenu();
    void OnMenuClosed();
    void ShowEquippedItem();

    InventoryItemType _inventoryItemType = InventoryItemType::Outfit;
    Ref<Image> _icon;
    Ref<Button> _button;
    Ref<GameObject> _parentOfInventoryMenu;
    std::optional<InventoryItem> _inventoryItem;
    Ref<ICharacter> _character;
    Ref<LocationAsset> _location;
    Ref<InventoryMenu> _inventoryMenu;
};

} // namespace zt
