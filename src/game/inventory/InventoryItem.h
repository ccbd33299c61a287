#pragma once

#include "engine/Prelude.h"
#include "game/inventory/InventoryManagerSavedProperties.h"
#include "game/inventory/config/InventoryItemPrototype.h"

namespace zt {

class ICharacter;

// One owned item. Copies share its saved record, and items are equal by GUID.
class InventoryItem {
public:
    InventoryItem(const InventoryItemPrototype* prototype, std::shared_ptr<InventoryItemSavedProperties> saved)
        : Prototype(prototype), SavedProperties(std::move(saved)) {}

    // These add to the inventory, or take from it.
    static InventoryItem CreateItem(const InventoryItemPrototype* prototype);
    static std::vector<InventoryItem> CreateItem(const InventoryItemPrototype* prototype, int amount);
    // None if no definition has the record's UID.
    static std::optional<InventoryItem> LoadItem(std::shared_ptr<InventoryItemSavedProperties> saved);
    static bool DestroyItem(const InventoryItem& item);

    Sprite Icon() const { return Prototype->Icon; }
    InventoryItemType ItemType() const { return Prototype->ItemType; }
    const std::vector<Boost>& Boosts() const { return Prototype->Boosts; }
    const std::vector<CharacterType>& SupportedCharacterTypes() const { return Prototype->SupportedCharacterTypes; }
    const std::vector<Ref<LocationAsset>>& ExclusiveToLocations() const { return Prototype->ExclusiveToLocations; }

    // Empty while it is not worn.
    std::string AssignedToCharacterID() const { return SavedProperties->AssignedCharacterID.value_or(""); }
    bool IsAssigned() const { return !AssignedToCharacterID().empty(); }
    // Without a character it is taken off.
    void AssignItem(ICharacter* character) const;

    bool operator==(const InventoryItem& other) const {
        return SavedProperties->InstanceGUID == other.SavedProperties->InstanceGUID;
    }

    const InventoryItemPrototype* Prototype;
    std::shared_ptr<InventoryItemSavedProperties> SavedProperties;
};

namespace InventoryItemFactory {

// A new item that is not in the inventory.
InventoryItem Create(const InventoryItemPrototype* prototype);

} // namespace InventoryItemFactory

} // namespace zt

template <>
struct std::hash<zt::InventoryItem> {
    size_t operator()(const zt::InventoryItem& item) const {
        return std::hash<std::string>()(item.SavedProperties->InstanceGUID);
    }
};

namespace zt {

using ItemSet = OrderedSet<InventoryItem>;
using ItemsByPrototype = OrderedMap<const InventoryItemPrototype*, ItemSet>;

struct InventoryItemsQueryResult {
    // Counts prototypes, not items: one that is both free and worn counts twice.
    int TotalItems() const { return static_cast<int>(AvailableItems.size() + EquippedItems.size()); }
    void SetEquippedItem(std::optional<InventoryItem> item) { EquippedItem = std::move(item); }

    ItemsByPrototype AvailableItems;
    ItemsByPrototype EquippedItems;
    std::optional<InventoryItem> EquippedItem;
};

} // namespace zt
