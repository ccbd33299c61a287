/*
 * Brings an old save up to the present format by running, in table order, each step whose
 * threshold lies above the save's version. The steps pass their data on through the file: one
 * saves a record and a later one opens it again, so their order matters. Several also borrow the
 * live managers, loading them from the file, applying a rule and saving what the manager then
 * holds. What the player gains on the way is collected in the shared result.
 */
#include "game/saves/conversion/SaveConversion.h"

#include "base/Guid.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryManagerSavedProperties.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/TriviaManager.h"
#include "game/saves/SaveManager.h"
#include "game/saves/SavedGame.h"
#include "game/saves/conversion/LegacyContent.h"
#include "game/saves/conversion/SaveConvertCranksToLocations.h"
#include "game/saves/conversion/SaveConvertDesertTowerToFortification.h"
#include "game/saves/conversion/SaveConvertLocationsToDesertTower.h"
#include "game/saves/conversion/SavedPropertiesConverter.h"
#include "game/shop/AdsManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopManagerSavedProperties.h"

namespace zt {
namespace {

// A location at tier 4 or above goes back to 0, while one at tier 3 or below keeps its tier.
constexpr int FIRST_REMOVED_GREASE_TIER = 4;

} // namespace

// Holds references to the manager and the result, so both must outlive this object.
SaveConversion::SaveConversion(SaveManager& saveManager, SaveFile file, ConversionResult& result)
    : _saveManager(saveManager), _file(std::move(file)), _result(result) {}

// The table must stay in ascending order of version. `version` does not change during the run, so
// a save from before V_LOCATIONS goes through all eight steps.
void SaveConversion::RunFrom(Version version) {
    constexpr std::pair<Version, void (SaveConversion::*)()> STEPS[] = {
        {SaveManager::V_LOCATIONS, &SaveConversion::MovePlantIntoLocation},
        {SaveManager::V_DESERT_TOWER, &SaveConversion::SpreadConsumersOverZones},
        {SaveManager::V_FORTIFICATION_MILESTONES, &SaveConversion::AddMilestonesAndPrestigeAbility},
        {SaveManager::V_INVENTORY_CHRISTMAS, &SaveConversion::AddInventoryShopAndWorkerIds},
        {SaveManager::V_INVENTORY_CHRISTMAS_HASH_FIX, &SaveConversion::WriteEmptyInventory},
        {SaveManager::V_ZIZUZURARAV, &SaveConversion::MoveWorkersAndResetChristmas},
        {SaveManager::V_ZIZUZURARAV_RECIPES_SHOP, &SaveConversion::AddCraftingAndOfferCostTypes},
        {SaveManager::V_ZIZUZURARAV_RECIPES_RELEASE_CANDIDATE, &SaveConversion::ResetGreaseFortification},
    };
    // Only the last step is slight enough to run without a copy of the old file.
    if (version < SaveManager::V_ZIZUZURARAV_RECIPES_SHOP && !_result.BackupMade) {
        // Thrown before the first step, so the file has not been touched yet.
        throw Error("Failed to make backup file");
    }
    for (const auto& [threshold, step] : STEPS) {
        if (version >= threshold) continue;
        (this->*step)();
        // Overwritten after each of the first three steps that runs, so what remains is the text
        // as the last of them left it, not the text the save began with.
        if (threshold <= SaveManager::V_FORTIFICATION_MILESTONES) _result.LegacyRawString = _file.LoadRaw();
    }
    // Runs even if every step was passed over.
    EnsureMainLocationWasStarted();
}

// Steps are chosen by the argument of RunFrom, not by this key, so writing it in the middle of a
// run does not make a later step drop out.
void SaveConversion::WriteVersion(Version version) { _file.Save(SaveManager::GAME_VERSION, version.ToString()); }

// The constructor parses the whole text and checks its root keys before the file is deleted, so a
// save without one of them fails while the file is still there. The getters then work from the
// parsed record. The deletion keeps keys of the old layout from staying beside the new ones.
void SaveConversion::MovePlantIntoLocation() {
    SaveConvertCranksToLocations old(_file.LoadRaw());
    _file.Delete();
    _file.Save(SaveManager::LOCATION_MANAGER, old.GetLocationsManagerSavedProperties());
    // The location record was saved with V04 types. SpreadConsumersOverZones turns the names back
    // to that layout before it loads the record.
    Legacy::RenameToCurrent(_file, Legacy::V04::NAMESPACE);
    _file.Save(SaveManager::GAME_FEATURES, old.GetGameFeatures());
    _file.Save(SaveManager::CLAIMED_PRESTIGE_POINTS, old.GetClaimedPrestigePoints());
    _file.Save(SaveManager::NOBELS, old.GetNobels());
    _file.Save(SaveManager::INVENTIONS, old.GetInventions());
    _file.Save(SaveManager::SCIENTIST_MANAGER, old.GetScientistManagerSavedProperties());
    _file.Save(SaveManager::TRIVIA_MANAGER, old.GetTriviaSavedProperties());
    _file.Save(SaveManager::HISTORIC_STATS, old.GetHistoricalStatsSavedProperties());
    _file.Save(SaveManager::SAVE_TIME, old.GetSaveTime());
    WriteVersion(SaveManager::V_LOCATIONS);
}

void SaveConversion::SpreadConsumersOverZones() {
    SaveConvertLocationsToDesertTower step(_file);
    _file.Save(SaveManager::LOCATION_MANAGER, step.LocationsManagerSavedProperties);
    Legacy::RenameToCurrent(_file, Legacy::V05::NAMESPACE);

    BigDouble christmasPoints = step.ChristmasIslandUnclaimedPrestigePoints;
    // The Christmas location is dropped by this step, so its unclaimed points are added to the
    // claimed ones: 40 there and 100 already claimed make 140.
    BigDouble claimedPoints = christmasPoints + _file.Load(SaveManager::CLAIMED_PRESTIGE_POINTS, BigDouble());
    GameManager::Instance()->ClaimedPrestigePoints.Set(claimedPoints);
    _file.Save(SaveManager::CLAIMED_PRESTIGE_POINTS, claimedPoints);
    _file.Save(SaveManager::ADS_MANAGER, AdsManager::AdsManagerSavedProperties());
    WriteVersion(SaveManager::V_DESERT_TOWER);
    // Only the points from Christmas are reported, not the new total, and zero points add no
    // entry.
    if (christmasPoints > 0) _result.ConvertedCurrencies.emplace_back(RequirementType::Prestige, christmasPoints);
}

void SaveConversion::AddMilestonesAndPrestigeAbility() {
    // A save whose flag is absent or false gets the milestones record alone, and its inventions
    // stay as they are.
    bool isPrestigeUnlocked = SaveConvertDesertTowerToFortification::IsPrestigeUnlocked(_file.LoadRaw());
    _file.Save(SaveManager::MILESTONES_MANAGER, MilestonesManager::Instance()->GetSavedProperties());
    if (isPrestigeUnlocked) SaveConvertDesertTowerToFortification::GrantPrestigeAbility(_file);
}

void SaveConversion::AddInventoryShopAndWorkerIds() {
    WriteEmptyInventory();
    _file.Save(SaveManager::SHOP_MANAGER, ShopManager::Instance()->GetSavedProperties());

    // The record is read as V06 types, so the names in the file must be in that layout before
    // Open, and are made current again only after the record is saved.
    Legacy::RenameToLayout(_file, Legacy::V06::NAMESPACE);
    auto record =
        RequireRecord<Legacy::V06::LocationsManagerSavedProperties>(_file.Open(), SaveManager::LOCATION_MANAGER);
    for (auto& [id, location] : record->Locations) {
        auto& plant = location.PowerPlantSavedProperties;
        // A location without a plant, or a plant without a worker record, has nobody to give an ID
        // to.
        if (!plant || !plant->WorkersSavedProperties) continue;
        for (auto& worker : plant->WorkersSavedProperties->Workers) worker.UID = NewGuid(Chance());
    }
    _file.Save(SaveManager::LOCATION_MANAGER, record);
    Legacy::RenameToCurrent(_file, Legacy::V06::NAMESPACE);
}

// Nothing is loaded yet, so the manager's record is an empty one.
void SaveConversion::WriteEmptyInventory() {
    // Replaces whatever inventory the file holds. For a save that also runs
    // AddInventoryShopAndWorkerIds this is a second write of the same empty record.
    _file.Save(SaveManager::INVENTORY_MANAGER, InventoryManager::Instance()->GetSavedProperties());
}

// Grants and skins come first, then the workers get a record of their own, and only then are the
// managers loaded from the file to clear the Christmas location. Loading them earlier would miss
// the new items and workers.
void SaveConversion::MoveWorkersAndResetChristmas() {
    bool isGranted = SavedPropertiesConverter::RecordGrantsOfOwnedProducts();
    SavedPropertiesConverter::ConvertSkinsToItems(_file, _result);
    // Not before the skins: a failure there must leave the items file as it was.
    if (isGranted) PurchasedItemsManager::Instance()->SavePurchasedItems();
    _file.Save(WorkersManagerSavedProperties::KEY, SavedPropertiesConverter::ConvertToWorkersManager(_file));
    // The workers were saved as V06 records, so their type names must be made current before the
    // document is opened and read through IWorkersSavedProperties.
    Legacy::RenameToCurrent(_file, Legacy::V06::NAMESPACE);

    SaveDocument document = _file.Open();
    Ref<InventoryManager> inventory = InventoryManager::Instance();
    WorkersManager::Instance()->Load(
        RequireRecord<IWorkersSavedProperties>(document, WorkersManagerSavedProperties::KEY));
    ScientistManager::Instance()->Load(
        document.Get(SaveManager::SCIENTIST_MANAGER).As<std::shared_ptr<ScientistManagerSavedProperties>>());
    inventory->Load(RequireRecord<InventoryManagerSavedProperties>(document, SaveManager::INVENTORY_MANAGER));
    // Done before the location is reset below, so the saved inventory has no item still equipped
    // there.
    inventory->UnEquipAllItemsInLocation(LegacyContent::CHRISTMAS_LOCATION);
    _file.Save(SaveManager::INVENTORY_MANAGER, inventory->GetSavedProperties());

    _saveManager.ResetChristmasLocation(/*isFromSaveConversion=*/true);
    WriteVersion(SaveManager::V_ZIZUZURARAV);
}

void SaveConversion::AddCraftingAndOfferCostTypes() {
    _file.Save(SaveManager::CRAFTING_MANAGER, CraftingManagerSavedProperties());
    // AddInventoryShopAndWorkerIds writes this record for saves older than the shop, so it must
    // have run before. A null schedule or offer throws while the shop record in the file is still
    // unchanged.
    auto shop = RequireRecord<ShopManagerSavedProperties>(_file.Open(), SaveManager::SHOP_MANAGER);
    for (auto& [locationID, schedules] : shop->LocationsShopScheduleSavedProperties) {
        for (auto& [uid, schedule] : schedules) {
            for (auto& offer : Legacy::Required(schedule, uid).PurchaseOffersSavedProperties) {
                auto& saved = Legacy::Required(offer, "PurchaseOffersSavedProperties");
                // Worked out from the cost type that the offer already holds, which itself stays
                // as it is.
                saved.ZTResourceCostType = ZTResource::ReqruiementsToResourceType(saved.CostType);
            }
        }
    }
    _file.Save(SaveManager::SHOP_MANAGER, shop);
    WriteVersion(SaveManager::V_ZIZUZURARAV_RECIPES_SHOP);
}

void SaveConversion::ResetGreaseFortification() {
    Ref<InventionsManager> registry = InventionsManager::Instance();
    // The tiers are changed on the registry's own upgrades, so it has to be filled from the file
    // first. GetInventionsToSave then gives back the changed ones.
    registry->Load(_file.Load<std::vector<std::shared_ptr<IUpgrade>>>(SaveManager::INVENTIONS));
    const PlantUpgradeData* grease = registry->GetPlantUpgradeData(PlantUpgrades::AutoVialCollectorGrease);
    // Without data for the grease the list is empty, and the inventions are saved back with no
    // tier reset.
    for (IUpgrade* upgrade : grease ? grease->Upgrades() : std::vector<IUpgrade*>()) {
        auto* invention = dynamic_cast<Invention*>(upgrade);
        if (!invention) continue;
        for (const auto& [locationID, tier] : invention->GetFortifiedLocationsAndTiers()) {
            if (tier >= FIRST_REMOVED_GREASE_TIER) invention->SetFortificationForLocation(locationID, 0);
        }
    }
    _file.Save(SaveManager::INVENTIONS, registry->GetInventionsToSave());
}

// The oldest saves kept no start dates, and the shop counts its cycles from one.
void SaveConversion::EnsureMainLocationWasStarted() {
    auto history = RequireRecord<HistoricalStatsSavedProperties>(_file.Open(), SaveManager::HISTORIC_STATS);
    auto& starts = history->LocationHistory[LegacyContent::MAIN_LOCATION];
    // One recorded start is enough: the history is then neither changed nor written.
    if (!starts.empty()) return;
    // The time of the last save stands in for the unknown start, and the present time if that is
    // absent too.
    starts.push_back({.StartDate = _file.Load(SaveManager::SAVE_TIME, Time::Now())});
    _file.Save(SaveManager::HISTORIC_STATS, history);
}

} // namespace zt
