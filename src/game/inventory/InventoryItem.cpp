/*
 * Creates, loads, assigns and destroys items by way of the InventoryManager instance, which must
 * exist first. A new item gets its own record with a fresh GUID, and is drawn again until the
 * inventory accepts it. A loaded item takes over the saved record itself, so later assignments
 * show up in the save data.
 */
#include "game/inventory/InventoryItem.h"

#include "base/Guid.h"
#include "game/core/ZTLogger.h"
#include "game/inventory/InventoryManager.h"

namespace zt {

InventoryItem InventoryItemFactory::Create(const InventoryItemPrototype* prototype) {
    auto saved = std::make_shared<InventoryItemSavedProperties>();
    saved->PrototypeUID = prototype->UID;
    saved->InstanceGUID = NewGuid(Chance());
    return {prototype, saved};
}

InventoryItem InventoryItem::CreateItem(const InventoryItemPrototype* prototype) {
    Ref<InventoryManager> inventory = InventoryManager::Instance();
    InventoryItem item = InventoryItemFactory::Create(prototype);
    // Two runs with the same seed draw the same GUIDs.
    while (!inventory->AddItem(item)) item = InventoryItemFactory::Create(prototype);
    return item;
}

// An amount of zero or less gives an empty vector.
std::vector<InventoryItem> InventoryItem::CreateItem(const InventoryItemPrototype* prototype, int amount) {
    std::vector<InventoryItem> items;
    for (int i = 0; i < amount; ++i) items.push_back(CreateItem(prototype));
    return items;
}

std::optional<InventoryItem> InventoryItem::LoadItem(std::shared_ptr<InventoryItemSavedProperties> saved) {
    Ref<InventoryManager> inventory = InventoryManager::Instance();
    const InventoryItemPrototype* prototype = inventory->GetItemPrototypeByID(saved->PrototypeUID);
    // The record stays unchanged, so InventoryManager::Load can set it aside and save it again.
    if (!prototype) {
        ZTLogger::LogNonFatalException("Failed to create item of prototype type " + saved->PrototypeUID);
        return {};
    }
    InventoryItem item(prototype, std::move(saved));
    inventory->AddItem(item);
    if (item.IsAssigned() && prototype->Supports(CharacterType::Scientist) &&
        !inventory->GetCharacterByID(item.AssignedToCharacterID())) {
        // The item stays loaded and assigned here; UpdateBoostSummaryForLocation later clears an
        // assignment whose character is not found.
        Log::Warning("Failed attempt to UpdateState for Item for Character " + item.AssignedToCharacterID());
    }
    return item;
}

bool InventoryItem::DestroyItem(const InventoryItem& item) { return InventoryManager::Instance()->DestroyItem(item); }

void InventoryItem::AssignItem(ICharacter* character) const {
    InventoryManager::Instance()->AssignItem(*this, character);
}

} // namespace zt
