/*
 * Copies the stored save into the driver's temporary data folder and dates the first launch by it.
 * The constructor leaves no engine running, so Enter has to boot the game before TravelTo can use
 * its managers.
 */
#include "bench/LateGame.h"

#include <filesystem>

#include "game/core/ui/UIManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/saves/SaveManager.h"
#include "game/world/GameViewManager.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Climbs from the program's own folder, so the working directory doesn't matter. The loop ends at
// the root, which has no relative path.
fs::path SaveFolder() {
    const fs::path wanted = "tests/saves/late-game";
    for (fs::path folder = fs::canonical("/proc/self/exe"); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / wanted)) return folder / wanted;
    }
    throw Error("There is no " + wanted.string() + " above this program");
}

} // namespace

LateGame::LateGame(int framesPerSecond) : GameDriver({}, framesPerSecond) {
    // The empty options made GameDriver create a folder of its own, so play writes to the copy
    // there.
    fs::copy(SaveFolder(), Options().dataFolder, fs::copy_options::recursive);
    // Only a running engine can read the save's date.
    EngineOptions reading = Options();
    // Set on a copy, so that Boot still launches with the configuration setting in Options().
    reading.loadConfiguration = false;
    Engine engine(reading);
    Options().startTime = SaveManager::MainFile().Load<DateTime>(SaveManager::SAVE_TIME).AddMinutes(1);
}

void LateGame::Enter() {
    Boot();
    RunSeconds(1);
    UIManager::Instance()->CloseCurrentlyOpenMenu();
    RunSeconds(1);
}

void LateGame::TravelTo(int locationID) {
    Ref<GameViewManager> views = GameViewManager::Instance();
    auto hasArrived = [&] { return !views->IsSwitchingView(); };
    views->OnRequestSwitchToOverworld();
    RunUntil(hasArrived, 10);
    Ref<LocationAsset> target = LocationsManager::Instance()->GetLocationAssetByID(locationID);
    // The event may be closed.
    views->OnRequestSwitchToLocationAsync(views->CanEnter(target) ? target : views->GetCurrentLocationAsset());
    RunUntil(hasArrived, 20);
    UIManager::Instance()->CloseCurrentlyOpenMenu();
    RunSeconds(1);
}

} // namespace zt
