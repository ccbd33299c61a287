/*
 * Translates between the running game and the root keys of its save. Capture collects the
 * managers' current state under those keys, the constructor reads them back into Records, and
 * HandOver passes the records to the managers. The constructor may throw but touches no manager,
 * so callers build the whole object before they change the game. Locations stay out of HandOver:
 * the caller fetches them with Locations and loads them as a later step.
 */
#include "game/saves/SavedGame.h"

#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/InventoryManagerSavedProperties.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/TriviaManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/shop/AdsManager.h"
#include "game/shop/ShopManager.h"

namespace zt {

// Defined here rather than in the header, so that users of SavedGame need none of the managers'
// headers.
struct SavedGame::Records {
    std::shared_ptr<GameFeaturesSavedProperites> features;
    BigDouble prestigePoints;
    BigDouble nobels;
    std::shared_ptr<ScientistManagerSavedProperties> scientists;
    std::shared_ptr<IWorkersSavedProperties> workers;
    std::vector<std::shared_ptr<IUpgrade>> upgrades;
    std::shared_ptr<TriviaSavedProperties> trivia;
    std::shared_ptr<HistoricalStatsSavedProperties> history;
    std::shared_ptr<MilestonesManagerSavedProperties> milestones;
    std::shared_ptr<InventoryManagerSavedProperties> inventory;
    std::shared_ptr<CraftingManagerSavedProperties> crafting;
    std::shared_ptr<ShopManagerSavedProperties> shop;
    std::shared_ptr<AdsManager::AdsManagerSavedProperties> ads;
    std::shared_ptr<LocationsManagerSavedProperties> locations;
};

OrderedMap<std::string, StoredValue> SavedGame::Capture(const GameFeatures& gameFeatures) {
    OrderedMap<std::string, StoredValue> values;
    // StoredValue::Of runs for each value during this call, so the map already holds stored values
    // when it is passed on.
    auto add = [&](const std::string& key, const auto& value) { values.Add(key, StoredValue::Of(value)); };
    Ref<GameManager> game = GameManager::Instance();
    add(SaveManager::INVENTIONS, InventionsManager::Instance()->GetInventionsToSave());
    add(SaveManager::GAME_FEATURES, gameFeatures.GetSaveableProperties());
    add(SaveManager::LOCATION_MANAGER, LocationsManager::Instance()->GetSavedProperties());
    add(SaveManager::CLAIMED_PRESTIGE_POINTS, game->ClaimedPrestigePoints.Value());
    add(SaveManager::NOBELS, game->Nobels.Value());
    add(SaveManager::SCIENTIST_MANAGER, ScientistManager::Instance()->GetSavedProperties());
    add(WorkersManagerSavedProperties::KEY, WorkersManager::Instance()->GetSavedProperties());
    add(SaveManager::TRIVIA_MANAGER, TriviaManager::Instance()->GetSavedProperties());
    add(SaveManager::HISTORIC_STATS, game->HistoricalStats->GetSavedProperties());
    add(SaveManager::MILESTONES_MANAGER, MilestonesManager::Instance()->GetSavedProperties());
    add(SaveManager::INVENTORY_MANAGER, InventoryManager::Instance()->GetSavedProperties());
    add(SaveManager::CRAFTING_MANAGER, CraftingManager::Instance()->GetSavedProperties());
    add(SaveManager::SHOP_MANAGER, ShopManager::Instance()->GetSavedProperties());
    add(SaveManager::ADS_MANAGER, AdsManager::Instance()->GetSavedProperties());
    // The time and the version describe the save itself. Loading gives them to no manager.
    add(SaveManager::SAVE_TIME, Time::Now());
    add(SaveManager::GAME_VERSION, Application::Version());
    return values;
}

SavedGame::SavedGame(const SaveDocument& document, bool mustBeWhole) : _records(std::make_unique<Records>()) {
    auto read = [&]<class T>(std::string_view key, T& value) {
        // AsWhole is the strict reading and As the lenient one; the flag picks the same one for
        // every key read here.
        value = mustBeWhole ? document.Get(key).AsWhole<T>() : document.Get(key).As<T>();
    };
    auto require = [&]<class T>(std::string_view key, std::shared_ptr<T>& record) {
        // In the lenient case RequireRecord turns a null record into an error. HandOver and
        // HistoricalStats dereference some of these pointers without a check, so the error has to
        // come here.
        record = mustBeWhole ? document.Get(key).AsWhole<std::shared_ptr<T>>() : RequireRecord<T>(document, key);
    };
    if (mustBeWhole) {
        // Read only to be sure that they are whole.
        DateTime saveTime;
        std::string version;
        read(SaveManager::SAVE_TIME, saveTime);
        read(SaveManager::GAME_VERSION, version);
    }
    require(SaveManager::GAME_FEATURES, _records->features);
    read(SaveManager::CLAIMED_PRESTIGE_POINTS, _records->prestigePoints);
    read(SaveManager::NOBELS, _records->nobels);
    // Uses read and not require, so a null record in an older file is no error here and reaches
    // the manager's Load as it is. The same goes for the trivia record.
    read(SaveManager::SCIENTIST_MANAGER, _records->scientists);
    require(WorkersManagerSavedProperties::KEY, _records->workers);
    read(SaveManager::INVENTIONS, _records->upgrades);
    read(SaveManager::TRIVIA_MANAGER, _records->trivia);
    require(SaveManager::HISTORIC_STATS, _records->history);
    require(SaveManager::MILESTONES_MANAGER, _records->milestones);
    require(SaveManager::INVENTORY_MANAGER, _records->inventory);
    require(SaveManager::CRAFTING_MANAGER, _records->crafting);
    require(SaveManager::SHOP_MANAGER, _records->shop);
    require(SaveManager::ADS_MANAGER, _records->ads);
    // A new root key needs a line in Capture, a member in Records and a read here, plus a step in
    // HandOver if a manager is to receive it.
    require(SaveManager::LOCATION_MANAGER, _records->locations);
}

// The unique_ptr can delete Records only where that type is complete, so the destructor must be
// defined in this file.
SavedGame::~SavedGame() = default;

// If a Load throws part-way, the managers before it hold new records and the ones after it still
// hold their old ones. SaveManager::Enter repairs that by handing over a second SavedGame made
// from the earlier state.
void SavedGame::HandOver(GameFeatures& gameFeatures) const {
    Ref<GameManager> game = GameManager::Instance();
    gameFeatures.Load(*_records->features);
    game->LoadPrestigePoints(_records->prestigePoints);
    game->LoadNobels(_records->nobels);
    ScientistManager::Instance()->Load(_records->scientists);
    WorkersManager::Instance()->Load(_records->workers);
    InventionsManager::Instance()->Load(_records->upgrades);
    TriviaManager::Instance()->Load(_records->trivia);
    game->HistoricalStats->Load(*_records->history);
    MilestonesManager::Instance()->Load(_records->milestones);
    InventoryManager::Instance()->Load(_records->inventory);
    CraftingManager::Instance()->Load(_records->crafting);
    ShopManager::Instance()->Load(_records->shop);
    AdsManager::Instance()->Load(_records->ads);
    // Takes no record from the file, unlike the calls above.
    AudioManager::Instance()->Load();
}

// Shares ownership, so the record can outlive this object while the locations are being rebuilt.
std::shared_ptr<LocationsManagerSavedProperties> SavedGame::Locations() const { return _records->locations; }

// The reference points into _records and is valid only as long as this SavedGame lives.
const HistoricalStatsSavedProperties& SavedGame::HistoricalStats() const { return *_records->history; }

} // namespace zt
