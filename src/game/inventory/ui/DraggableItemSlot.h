#pragma once

#include "engine/Prelude.h"
#include "game/inventory/InventoryItem.h"

namespace zt {

// A cell that holds owned items (G) of one definition (T). Each drag to another cell moves one of them.
template <std::derived_from<IInventoryItem> T, class G>
class DraggableItemSlotBase : public Component, public IPointerHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    // None in an empty slot.
    const T* ItemPrototype() const { return _itemPrototype; }
    const OrderedSet<G>& ItemInstances() const { return _itemInstances; }
    int Count() const { return static_cast<int>(_itemInstances.size()); }

    // A slot that shows a definition takes no other.
    void SetItemsAndInitialize(const T* item, const OrderedSet<G>& instances);
    void SetOrAddItem(const T* item, const G& instance);
    // Marks the slot as an ingredient of which there is too little.
    void SetUnavailableItem(const T* item, int neededAmount);
    void Clear();

    void DragToSlot(DraggableItemSlotBase& destination);
    void CancelDrag();
    static bool IsDragging() { return _draggedSlot != nullptr; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<const T*, OrderedSet<G>> ItemChanged;

private:
    void OnDestroy() override;
    void Refresh();

    Ref<Graphic> _slotStateBackgroundImage;
    Ref<Image> _itemImage;
    Ref<Label> _quantityLabel;
    const T* _itemPrototype = nullptr;
    OrderedSet<G> _itemInstances;
    int _neededAmountForMissingItem = 0;
    static inline Ref<DraggableItemSlotBase> _draggedSlot;
};

extern template class DraggableItemSlotBase<InventoryItemPrototype, InventoryItem>;

class DraggableItemSlot : public DraggableItemSlotBase<InventoryItemPrototype, InventoryItem> {};

} // namespace zt
