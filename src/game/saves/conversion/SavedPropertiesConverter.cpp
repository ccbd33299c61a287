/*
 * Moves data to where the newer layout keeps it: unlocked skin packs become inventory items, and
 * workers leave the plants for one record sorted by location. Purchases come from the live
 * manager, the rest from the file. RecordGrantsOfOwnedProducts changes only the record in memory,
 * so its caller must save that when it returns true.
 */
#include "game/saves/conversion/SavedPropertiesConverter.h"

#include <nlohmann/json.hpp>

#include "base/Guid.h"
#include "game/inventory/InventoryManagerSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/saves/SavedGame.h"
#include "game/saves/conversion/JsonPath.h"
#include "game/saves/conversion/LegacyContent.h"
#include "game/saves/legacy/LegacyLocations.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/PurchasedItemsSavedProperties.h"

namespace zt::SavedPropertiesConverter {
namespace {

// The UID is fixed for each product, so a repeated conversion records the same grant again, not a
// new one.
constexpr std::pair<const char*, const char*> GRANT_UID_BY_PRODUCT[] = {
    {"supporter_pack_1", "0-7-00-Supporter-Conversion"},
    {"desert_tower_premium_1", "0-7-00-Desert-Conversion"},
    {"costa_di_voltaggio_premium_1", "0-7-00-Costa-Conversion"},
};

void AddItems(InventoryManagerSavedProperties& inventory, const std::string& prototypeUID, int count) {
    for (int i = 0; i < count; ++i) {
        std::string guid = NewGuid(Chance());
        // The same GUID is the key and the item's own UID, so the two agree.
        inventory.InventoryItems.Add(guid, std::make_shared<InventoryItemSavedProperties>(prototypeUID, guid));
    }
}

} // namespace

bool RecordGrantsOfOwnedProducts() {
    // The live record, which is already loaded and would write over any change to the file.
    PurchasedItemsSavedProperties& record = PurchasedItemsManager::Instance()->GetSavedProperties();
    // Clearing old grants is a change in itself, even if none of the products is owned.
    bool isChanged = !record.ItemGrantByItemID.empty();
    record.ItemGrantByItemID = {};
    for (const auto& [product, uid] : GRANT_UID_BY_PRODUCT) {
        if (!record.Items.contains(product)) continue;
        record.ItemGrantByItemID[product] = {
            {.UID = uid, .ItemID = product, .DateTime = Time::Now(), .AppVersion = "0.6.00"}};
        isChanged = true;
    }
    return isChanged;
}

void ConvertSkinsToItems(const SaveFile& file, ConversionResult& result) {
    const PurchasedItemsSavedProperties& purchases = PurchasedItemsManager::Instance()->GetSavedProperties();
    auto inventory = RequireRecord<InventoryManagerSavedProperties>(file.Open(), SaveManager::INVENTORY_MANAGER);
    for (const LegacyContent::SkinPack& pack : LegacyContent::SKIN_PACKS) {
        if (!purchases.PremiumUnlockablesByID.GetOr(pack.UnlockableUID).IsUnlocked) continue;
        AddItems(*inventory, pack.WorkerSkinUID, pack.WORKER_SKINS);
        AddItems(*inventory, pack.SingleSkinUID, 1);
        // Counts 7 items for a pack: six worker skins and the single one.
        result.ConvertedItems.emplace_back(pack.Label, pack.WORKER_SKINS + 1);
    }
    // Written once, after all packs, so a failure on the way leaves the inventory in the file
    // unchanged.
    file.Save(SaveManager::INVENTORY_MANAGER, inventory);
}

WorkersManagerSavedProperties ConvertToWorkersManager(const SaveFile& file) {
    WorkersManagerSavedProperties result;
    Json root = ParseJson(file.LoadRaw());
    Json* locations = JsonPath::FindObject(root, "Locations.value.Locations");
    if (!locations) return result;

    ReadContext context{.source = "The old save"};
    for (auto& [name, location] : locations->get_ref<Json::object_t&>()) {
        int locationID = 0;
        // Location IDs are member names, so the text "0" has to be read as the number 0.
        ReadValue(Reader(Json(name), context, name), locationID);
        Json* workers = JsonPath::Find(location, "PowerPlantSavedProperties.WorkersSavedProperties.Workers");
        if (!workers || !workers->is_array()) continue;

        // Creates the entry, so an empty worker list still gives its location one, while a
        // location without a list gets none.
        auto& converted = result.WorkersByLocations[locationID];
        Reader(*workers, context, "Workers").ForEachElement([&](const Reader& element) {
            auto worker = std::make_shared<Legacy::V06::MuscleSavedProperties>();
            // A null worker stops the conversion and is not silently lost.
            if (element.IsNull()) element.Fail("expected a worker");
            ReadRecord(element, *worker);
            // Taken from the enclosing location, since the worker no longer sits inside it.
            worker->LocationID = locationID;
            converted.push_back(worker);
        });
    }
    return result;
}

} // namespace zt::SavedPropertiesConverter
