#pragma once

#include "game/core/Singleton.h"
#include "game/economy/BoostSummary.h"
#include "game/inventory/InventoryItem.h"

namespace zt {

// Every item that the player owns, who wears it, and what the worn ones add up to in each location.
class InventoryManager : public Singleton<InventoryManager> {
public:
    using InventoryItem = zt::InventoryItem;

    Task<> LoadAssetsAndInitialize(std::function<void(bool)> callback);

    // Both give none for an unknown ID.
    Ref<InventoryItemPrototype> GetItemPrototypeByID(const std::string& id) const;
    Ref<ICharacter> GetCharacterByID(const std::string& id) const;

    // False if an equal item is there already.
    bool AddItem(const InventoryItem& item);
    bool DestroyItem(InventoryItem item);
    void RemoveAllItems();

    // Without a character the item is taken off. Whether it may be worn is the caller's to check, with GetItems.
    bool AssignItem(InventoryItem item, ICharacter* character);
    ItemSet UnequipItems(const ICharacter* character);
    int UnEquipAllItemsInLocation(int locationID);

    // What this character may wear in this slot here.
    InventoryItemsQueryResult GetItems(InventoryItemType type, const ICharacter* character,
                                       const LocationAsset* location) const;
    InventoryItemsQueryResult GetAllItems() const;
    std::vector<InventoryItem> GetEquippedItems(const ICharacter* character) const;
    std::optional<InventoryItem> GetEquippedItem(InventoryItemType type, const ICharacter* character) const;
    std::vector<InventoryItem> GetEquippedItemsByBoost(const ICharacter* character, BoostAttribute attribute) const;

    // Of the items worn by the location's active characters.
    BoostSummary GetLocationBoostSummary(int locationID, ZTResourceTypes resource) const;
    BoostSummary GetLocationBoostSummary(int locationID, BoostAttribute attribute) const;
    BoostSummary GetTotalEquippedItemsBoostValue(const ICharacter* character, BoostAttribute attribute) const;

    std::shared_ptr<InventoryManagerSavedProperties> GetSavedProperties();
    void Load(std::shared_ptr<InventoryManagerSavedProperties> loaded);

private:
    void OnPremiumUnlockableChanged(const PremiumUnlockableAsset* asset);
    void UpdateBoostSummaryForLocation(int locationID);
    void UpdateBoostsSummaryForAllLocations();

    std::vector<Ref<InventoryItemPrototype>> _inventoryItemPrototypes;
    ItemSet _allItemInstances;
    OrderedMap<std::string, Ref<InventoryItemPrototype>> _itemPrototypesByID;
    std::shared_ptr<InventoryManagerSavedProperties> _savedProperties =
        std::make_shared<InventoryManagerSavedProperties>();
    // Saved items whose definition is gone: they stay in the save, in case it comes back.
    std::vector<std::shared_ptr<InventoryItemSavedProperties>> _unknownItems;
    OrderedMap<int, OrderedMap<BoostAttribute, BoostSummary>> _boostSummariesByAttributeByLocation;
    OrderedMap<int, OrderedMap<ZTResourceTypes, BoostSummary>> _boostSummariesByResourceByLocation;
    // A set: a definition that names one unlockable on two lines is granted each line once.
    OrderedMap<std::string, OrderedSet<const InventoryItemPrototype*>> _premiumUnlockablesToItems;
};

} // namespace zt
