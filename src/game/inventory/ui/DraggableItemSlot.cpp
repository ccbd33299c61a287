/*
 * Draws a stack of items in a cell and lets the player drag from it. The setters change the
 * definition, the instances or the missing amount and end in Refresh, which redraws and raises
 * ItemChanged. A drag runs from OnBeginDrag through OnDrag to OnEndDrag, which hands over to
 * DragToSlot; meanwhile the picture hangs on the shared canvas. All slots of one instantiation
 * share _draggedSlot, so at most one drag is under way among them.
 */
#include "game/inventory/ui/DraggableItemSlot.h"

#include "game/core/CollectionUtils.h"
#include "game/core/RewardDescriptionSettings.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/hud/TMPTags.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/inventory/ui/DragAndDropCanvas.h"

namespace zt {

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::Describe(Fields& fields) {
    FIELDS(_slotStateBackgroundImage, _itemImage, _quantityLabel);
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::SetItemsAndInitialize(const T* item, const OrderedSet<G>& instances) {
    _itemInstances.clear();
    // Listeners see the slot emptied and then filled one by one: for three instances ItemChanged
    // reports 0, 1, 2 and 3 of them.
    Refresh();
    if (_itemPrototype && (!item || item->UID != _itemPrototype->UID)) {
        throw Error(ErrorKind::InvalidOperation,
                    "Faulty attempt to replace item slot with the wrong type or an empty type");
    }
    for (const G& instance : instances) SetOrAddItem(item, instance);
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::SetOrAddItem(const T* item, const G& instance) {
    _itemPrototype = item;
    _neededAmountForMissingItem = 0;
    if (item) {
        _itemInstances.Add(instance);
    } else {
        _itemInstances.clear();
    }
    Refresh();
}

// The instances stay, so the label can tell held from needed: with 2 held and 5 needed Refresh
// writes x2/5, and with none held x0/5 under a half transparent picture.
template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::SetUnavailableItem(const T* item, int neededAmount) {
    _itemPrototype = item;
    _neededAmountForMissingItem = neededAmount;
    Refresh();
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::Clear() {
    _itemInstances.clear();
    SetUnavailableItem(nullptr, 0);
    ItemChanged.Raise(nullptr, {});
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::Refresh() {
    const bool isMissing = _neededAmountForMissingItem > 0;
    _slotStateBackgroundImage->SetActive(isMissing);
    if (_itemPrototype) {
        _itemImage->SetSprite(_itemPrototype->Icon);
        _itemImage->SetAlpha(Count() > 0 ? 1 : 0.5f);
        _quantityLabel->SetText(Format(isMissing ? "x{0}/{1}" : "x{0}", Count(), _neededAmountForMissingItem));
    } else {
        _itemImage->SetSprite(UIManager::Instance()->GetUISettings()->TransparentSprite);
        _quantityLabel->SetText("");
    }
    ItemChanged.Raise(_itemPrototype, _itemInstances);
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::OnPointerClick(const PointerEvent&) {
    if (IsDragging() || !_itemPrototype) return;
    using namespace TMPTags;
    const StatDisplayData boosts = UIManager::Instance()->GetUISettings()->GetBoostsDisplayData(
        _itemPrototype->Boosts, RewardDescriptionSettings::FullDecoratedRealValues);
    const std::string text = GetMaterialPresetTag(GetAlignString(_itemPrototype->Name), LANA_SILVER_PRESET) + "\n" +
                             boosts.Text + GetAlignString(GetSizeString("\nDrag & Drop to craft", 8));
    ZTTooltip::Instance()->ShowTooltip(text, &_itemImage->GetObject(), Vec2{0, 100});
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::OnBeginDrag(const PointerEvent&) {
    Log::Info("Begin Drag " + GetObject().Name());
    // A drag still open in a slot is ended first, otherwise its picture would stay on the drag
    // canvas.
    if (_draggedSlot) _draggedSlot->CancelDrag();
    // With _draggedSlot left null, OnDrag and OnEndDrag ignore the rest of this gesture.
    if (!_itemPrototype) return Log::Info("Begin drag on null item");
    _draggedSlot = this;
    DragAndDropCanvas::Instance()->AddToCanvas(_itemImage->GetObject());
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::OnDrag(const PointerEvent& event) {
    if (_draggedSlot == this) _itemImage->GetObject().SetPosition(event.position);
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::OnEndDrag(const PointerEvent& event) {
    if (_draggedSlot != this) return;
    DraggableItemSlotBase* destination = event.hovered ? event.hovered->GetComponent<DraggableItemSlotBase>() : nullptr;
    // Let go anywhere but over a slot, the item goes to its own slot, which only puts the picture
    // back.
    DragToSlot(destination ? *destination : *this);
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::CancelDrag() {
    if (_draggedSlot != this) return;
    _draggedSlot = nullptr;
    GameObject& image = _itemImage->GetObject();
    image.SetParent(&GetObject());
    image.SetSiblingIndex(1);
    // Set after the parent, since the position is relative to it.
    image.SetAnchoredPosition({});
}

template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::DragToSlot(DraggableItemSlotBase& destination) {
    CancelDrag();
    // A slot takes an item only when it has no definition or shows the very same one.
    if (&destination == this || (destination._itemPrototype && destination._itemPrototype != _itemPrototype)) return;
    // The item leaves this slot before it enters the other, so no listener finds it in both.
    const std::optional<G> moved = HashSetExtensions::TryPop(_itemInstances);
    if (!moved) return;
    destination.SetOrAddItem(_itemPrototype, *moved);
    if (_itemInstances.empty()) {
        // The last item takes the definition with it, so the slot can then take any other. With
        // one of three gone it just redraws as x2.
        Clear();
    } else {
        Refresh();
    }
}

// In mid-drag the picture hangs on another canvas, where it would be left behind.
template <std::derived_from<IInventoryItem> T, class G>
void DraggableItemSlotBase<T, G>::OnDestroy() {
    if (_itemImage) _itemImage->GetObject().Destroy();
}

// The bodies above are in this file and the header declares this instantiation extern, so another
// pair of types needs a line like this or it will not link.
template class DraggableItemSlotBase<InventoryItemPrototype, InventoryItem>;

} // namespace zt
