/*
 * Owns the set of items and keeps, for each location, the summed boosts of what is worn there.
 * Whether an item is worn is stored only in its shared record, so copies of an item agree.
 * AssignItem changes that record, lets the character recompute, then rebuilds the summaries that
 * GetLocationBoostSummary reads. LoadAssetsAndInitialize has to run before Load, which matches
 * saved records to prototypes by UID. Records with no prototype are set aside and written back on
 * save.
 */
#include "game/inventory/InventoryManager.h"

#include "game/core/ZTLogger.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/WorkersManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

namespace {

// Both callers take items from a set that is unique by GUID, so the exception can only mean that
// this uniqueness was broken.
void AddToResult(InventoryItemsQueryResult& result, const InventoryItem& item) {
    ItemsByPrototype& groups = item.IsAssigned() ? result.EquippedItems : result.AvailableItems;
    if (!groups[item.Prototype].Add(item)) {
        throw Error(ErrorKind::InvalidOperation, "Attempt to add identical item " + item.SavedProperties->InstanceGUID);
    }
}

// All three conditions must hold, and an empty exclusive list means no restriction. GetItems
// filters by this; AssignItem does not repeat the test.
bool MayBeWorn(const InventoryItemPrototype& item, const ICharacter& character, const LocationAsset* location) {
    auto isHere = [&](const LocationAsset* allowed) { return allowed->Equals(location); };
    auto isWearer = [&](const Character* allowed) { return allowed->UID == character.ID(); };
    return item.Supports(character.GetCharacterType()) &&
           (item.ExclusiveToLocations.empty() || AnyOf(item.ExclusiveToLocations, isHere)) &&
           (item.ExclusiveToCharacters.empty() || AnyOf(item.ExclusiveToCharacters, isWearer));
}

template <class Key>
void AddEntry(OrderedMap<Key, BoostSummary>& summaries, Key key, const Boost& boost) {
    // An existing summary is kept, since emplace does nothing for a known key; either way the
    // result points to the summary that gets the boost.
    summaries.emplace(key, key, std::vector<BoostEntry>()).first->second.BoostEntries.emplace_back(boost);
}

// Looks up without inserting, so a location that has no summaries yet gives an empty one and the
// maps stay unchanged.
template <class Key>
BoostSummary FindSummary(const OrderedMap<int, OrderedMap<Key, BoostSummary>>& byLocation, int locationID, Key key) {
    const auto* summaries = byLocation.Find(locationID);
    return summaries ? summaries->GetOr(key) : BoostSummary::Empty();
}

} // namespace

Task<> InventoryManager::LoadAssetsAndInitialize(std::function<void(bool)> callback) {
    _inventoryItemPrototypes = Assets::LoadByLabel<InventoryItemPrototype>("Inventory");
    for (Ref<InventoryItemPrototype> prototype : _inventoryItemPrototypes) {
        _itemPrototypesByID.Add(prototype->UID, prototype);
        // Turns the prototypes' lists around, so that a purchase leads straight to the items it
        // unlocks.
        for (const auto& pair : prototype->UnlockingAssetsAndAmounts) {
            _premiumUnlockablesToItems[pair.Asset->UID].Add(prototype);
        }
    }
    // Subscribes once for each asset even if several prototypes share it; the handler goes through
    // all of them.
    for (const std::string& uid : _premiumUnlockablesToItems.Keys()) {
        PurchasedItemsManager::Instance()->SubscribeToPremiumUnlockable(uid, this,
                                                                        &InventoryManager::OnPremiumUnlockableChanged);
    }
    // Summaries depend on where a wearer is and whether it is active, so a change to a scientist
    // can make them stale.
    ScientistManager::Instance()->ScientistChagned.Subscribe(this,
                                                             &InventoryManager::UpdateBoostsSummaryForAllLocations);
    callback(true);
    co_return;
}

Ref<InventoryItemPrototype> InventoryManager::GetItemPrototypeByID(const std::string& id) const {
    return _itemPrototypesByID.GetOr(id);
}

// Scientists come first, so one of them wins if a worker has the same ID.
Ref<ICharacter> InventoryManager::GetCharacterByID(const std::string& id) const {
    if (Ref<Scientist> scientist = ScientistManager::Instance()->GetScientistByID(id)) return scientist;
    return WorkersManager::Instance()->GetWorkerByID(id);
}

// False if an item with the same GUID is already there, which is what makes CreateItem draw a new
// one.
bool InventoryManager::AddItem(const InventoryItem& item) { return _allItemInstances.Add(item); }

// Takes a copy, since a reference could point to the very element that erase removes. The item is
// taken off first, so its wearer and the boosts are recomputed without it.
bool InventoryManager::DestroyItem(InventoryItem item) {
    if (item.IsAssigned()) AssignItem(item, nullptr);
    _allItemInstances.erase(item);
    return true;
}

// Leaves the boost summaries as they are; Load rebuilds them once the new items are in.
void InventoryManager::RemoveAllItems() {
    _allItemInstances.clear();
    _unknownItems.clear();
}

bool InventoryManager::AssignItem(InventoryItem item, ICharacter* character) {
    if (character) {
        // Empties the slot first, so a character wears at most one item of each type. The inner
        // call passes no character, so the recursion ends after one step.
        if (auto worn = GetEquippedItem(item.ItemType(), character)) AssignItem(*worn, nullptr);
        item.SavedProperties->AssignedCharacterID = character->ID();
    } else {
        // The wearer must be looked up before the ID is cleared, or there would be nobody left to
        // update.
        character = GetCharacterByID(item.AssignedToCharacterID());
        item.SavedProperties->AssignedCharacterID.reset();
    }
    if (character) {
        character->UpdateState();
        UpdateBoostSummaryForLocation(character->CurrentLocationID());
    } else {
        // Reached when the item was not worn or its wearer no longer exists; the location is then
        // unknown, so all active ones are rebuilt.
        UpdateBoostsSummaryForAllLocations();
    }
    return true;
}

// The returned items share their records with the inventory, so they already read as not worn.
ItemSet InventoryManager::UnequipItems(const ICharacter* character) {
    std::vector<InventoryItem> worn = GetEquippedItems(character);
    for (const InventoryItem& item : worn) AssignItem(item, nullptr);
    return {worn.begin(), worn.end()};
}

int InventoryManager::UnEquipAllItemsInLocation(int locationID) {
    int count = 0;
    for (const InventoryItem& item : _allItemInstances) {
        if (!item.IsAssigned()) continue;
        Ref<ICharacter> wearer = GetCharacterByID(item.AssignedToCharacterID());
        if (!wearer || wearer->CurrentLocationID() != locationID) continue;
        // Clears the ID in the item's record and leaves the set itself alone, so the loop can go
        // on. Items whose wearer is not found are neither taken off nor counted.
        AssignItem(item, nullptr);
        ++count;
    }
    return count;
}

// The character must not be null. Items worn by others are included, under EquippedItems, and the
// single EquippedItem is left unset.
InventoryItemsQueryResult InventoryManager::GetItems(InventoryItemType type, const ICharacter* character,
                                                     const LocationAsset* location) const {
    InventoryItemsQueryResult result;
    for (const InventoryItem& item : _allItemInstances) {
        if (item.ItemType() == type && MayBeWorn(*item.Prototype, *character, location)) AddToResult(result, item);
    }
    return result;
}

InventoryItemsQueryResult InventoryManager::GetAllItems() const {
    InventoryItemsQueryResult result;
    for (const InventoryItem& item : _allItemInstances) AddToResult(result, item);
    return result;
}

std::vector<InventoryItem> InventoryManager::GetEquippedItems(const ICharacter* character) const {
    const std::string id = character->ID();
    std::vector<InventoryItem> worn;
    for (const InventoryItem& item : _allItemInstances) {
        // An item that is not worn has no ID at all, which equals no string, not even an empty
        // one.
        if (item.SavedProperties->AssignedCharacterID == id) worn.push_back(item);
    }
    return worn;
}

std::optional<InventoryItem> InventoryManager::GetEquippedItem(InventoryItemType type,
                                                               const ICharacter* character) const {
    for (const InventoryItem& item : GetEquippedItems(character)) {
        if (item.ItemType() == type) return item;
    }
    return {};
}

std::vector<InventoryItem> InventoryManager::GetEquippedItemsByBoost(const ICharacter* character,
                                                                     BoostAttribute attribute) const {
    std::vector<InventoryItem> worn = GetEquippedItems(character);
    std::erase_if(worn, [attribute](const InventoryItem& item) {
        return !AnyOf(item.Boosts(), [attribute](const Boost& boost) { return boost.BoostAttribute == attribute; });
    });
    return worn;
}

BoostSummary InventoryManager::GetLocationBoostSummary(int locationID, ZTResourceTypes resource) const {
    return FindSummary(_boostSummariesByResourceByLocation, locationID, resource);
}

BoostSummary InventoryManager::GetLocationBoostSummary(int locationID, BoostAttribute attribute) const {
    return FindSummary(_boostSummariesByAttributeByLocation, locationID, attribute);
}

// Reads the worn items directly, not the summaries by location. It therefore ignores whether the
// character is active, and also counts boosts that target a single resource.
BoostSummary InventoryManager::GetTotalEquippedItemsBoostValue(const ICharacter* character,
                                                               BoostAttribute attribute) const {
    std::vector<BoostEntry> entries;
    for (const InventoryItem& item : GetEquippedItems(character)) {
        for (const Boost& boost : item.Boosts()) {
            if (boost.BoostAttribute == attribute) entries.emplace_back(boost);
        }
    }
    return {attribute, std::move(entries)};
}

// Rebuilds from nothing by going through all items, so it can be repeated without counting a boost
// twice.
void InventoryManager::UpdateBoostSummaryForLocation(int locationID) {
    auto& byAttribute = _boostSummariesByAttributeByLocation[locationID];
    auto& byResource = _boostSummariesByResourceByLocation[locationID];
    byAttribute.clear();
    byResource.clear();
    for (const InventoryItem& item : _allItemInstances) {
        if (!item.IsAssigned()) continue;
        Ref<ICharacter> wearer = GetCharacterByID(item.AssignedToCharacterID());
        if (!wearer) {
            ZTLogger::LogNonFatalException(Format("Item {0} {1} is assigned to a character that does not exist: {2}",
                                                  item.Prototype->Name, item.SavedProperties->InstanceGUID,
                                                  item.AssignedToCharacterID()));
            // Frees the item, so the same problem is not logged on each rebuild. The record can be
            // changed through a const item, and its GUID, which the set goes by, is not touched.
            item.SavedProperties->AssignedCharacterID.reset();
            continue;
        }
        if (wearer->CurrentLocationID() != locationID || !wearer->IsActive()) continue;
        for (const Boost& boost : item.Boosts()) {
            // Each boost lands in exactly one map, so a boost for a single resource is not found
            // by attribute.
            if (boost.BoostedResourceTarget == ZTResourceTypes::NA) {
                AddEntry(byAttribute, boost.BoostAttribute, boost);
            } else {
                AddEntry(byResource, boost.BoostedResourceTarget, boost);
            }
        }
    }
}

// A location that is not active keeps the summary it had.
void InventoryManager::UpdateBoostsSummaryForAllLocations() {
    for (Ref<LocationAsset> location : LocationsManager::Instance()->GetAllActiveLocationAssets()) {
        UpdateBoostSummaryForLocation(location->ID);
    }
}

void InventoryManager::OnPremiumUnlockableChanged(const PremiumUnlockableAsset* asset) {
    Log::Info("OnPremiumUnlockable Asset ID: " + asset->UID);
    OrderedMap<const InventoryItemPrototype*, int> created;
    for (const InventoryItemPrototype* prototype : _premiumUnlockablesToItems[asset->UID]) {
        for (const auto& pair : prototype->UnlockingAssetsAndAmounts) {
            // A prototype may list several assets, and only the amounts for this one count: with 2
            // for this asset and 1 for another, two items are made.
            if (pair.Asset->UID != asset->UID || pair.Amount <= 0) continue;
            InventoryItem::CreateItem(prototype, pair.Amount);
            created[prototype] += pair.Amount;
        }
    }
    Ref<RewardGrantedMenu> popup = RewardGrantedMenu::Instance();
    // The items exist by now whether or not there is a menu. It shows one prototype, the first in
    // the map, with its amount.
    if (popup && !created.empty()) popup->Open(created.begin()->first, created.begin()->second, true, true);
}

std::shared_ptr<InventoryManagerSavedProperties> InventoryManager::GetSavedProperties() {
    auto& records = _savedProperties->InventoryItems;
    records.clear();
    for (const InventoryItem& item : _allItemInstances)
        records[item.SavedProperties->InstanceGUID] = item.SavedProperties;
    // emplace does not overwrite, so an item in the inventory wins over an unknown record with the
    // same GUID.
    for (const auto& record : _unknownItems) records.emplace(record->InstanceGUID, record);
    return _savedProperties;
}

void InventoryManager::Load(std::shared_ptr<InventoryManagerSavedProperties> loaded) {
    RemoveAllItems();
    // No saved data means an empty inventory.
    _savedProperties = loaded ? std::move(loaded) : std::make_shared<InventoryManagerSavedProperties>();
    for (const auto& [guid, record] : _savedProperties->InventoryItems) {
        // LoadItem gives nothing only if the prototype is unknown; keeping the record means the
        // next save does not lose the item. Null records are skipped.
        if (record && !InventoryItem::LoadItem(record)) _unknownItems.push_back(record);
    }
    // Runs after the last item is in, because a rebuild sees only the items already in the set.
    UpdateBoostsSummaryForAllLocations();
    // The scientists were loaded first, and worked out their power without these items.
    for (const auto& [uid, scientist] : ScientistManager::Instance()->ScientistByUID) scientist->UpdateState();
}

} // namespace zt
