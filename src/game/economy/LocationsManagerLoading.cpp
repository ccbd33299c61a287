/*
 * Moves the game from one location to another: it tears down the active one, loads the next scene
 * and brings it to life. EnterLocation picks the path: a location with a saved record is loaded
 * from it, and one without is started fresh. Both paths get their PowerPlant from ReplaceScene,
 * then bind plant, services and menus before they set ActiveLocation and raise
 * ActiveLocationChanged. _locationLoadState is InProgress throughout, and
 * StartOrLoadLocationCoroutine waits on it before it begins a switch.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/city/ConsumerManager.h"
#include "game/core/Analytics.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/ILocationService.h"
#include "game/economy/Location.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/lab/Lab.h"
#include "game/plant/FastForwardType.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/PowerPlant.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"

namespace zt {
namespace {

// An unload counts as done from here, in case it stalls.
constexpr float UNLOADED_PROGRESS = 0.9f;

// Call it from a catch block, as both callers do, so that the exception being handled can be
// passed along as the cause.
[[noreturn]] void FailLoad() { throw Error(ErrorKind::InvalidOperation, "Failed to load location", Error::Current()); }

} // namespace

// Rebuilds _locationsByID from the save and then enters the location that was active in it.
// Without a save the table stays empty, so the start falls back to the main location, which has no
// record and is started fresh.
Task<> LocationsManager::LoadAllLocationsCoroutine(std::shared_ptr<LocationsManagerSavedProperties> savedProperties) {
    _savedProperties = savedProperties ? savedProperties : std::make_shared<LocationsManagerSavedProperties>();
    _locationsByID.clear();
    int start = _savedProperties->ActiveLocation;

    for (int id : _savedProperties->Locations.Keys()) {
        std::shared_ptr<LocationSavedProperties> record = GetLocationSavedProperties(id);
        Ref<LocationAsset> asset = _locationAssetByID.GetOr(id);
        // A key without a record has nothing to load, so its entry is dropped instead of becoming
        // a location.
        if (!record) {
            RemoveLocationData(id);
        } else if (!asset) {
            // The record stays, for a version of the game that knows the location.
            ZTLogger::LogNonFatalException(Format("Skipped saved location {0}, which has no configuration", id));
        } else {
            _locationsByID[id] = CreateLocation(asset, record);
            if (!asset->IsEvent) continue;
            EventLocationAvailabilityData availability = GetEventLocationData(asset);
            // An event stays as it is only while it is available and its session has not run out;
            // otherwise it is closed below.
            if (availability.IsAvailable && !availability.IsSessionExpired) continue;
            HandleEventExpiration(asset);
            // The player was last in the event that has just been closed, so the game opens in the
            // main location instead.
            if (id == start) start = MAIN_LOCATION_ID;
        }
    }

    // The saved start may have been skipped or removed in the loop. EnterLocation looks up a
    // recorded location with at(), which throws for a missing one, so both the location and its
    // record are checked here.
    if (!_locationsByID.contains(start) || !GetLocationSavedProperties(start)) start = MAIN_LOCATION_ID;
    co_await EnterLocation(GetLocationAssetByID(start), {});
}

// Closes an event. Items are taken off its characters first, and their number picks the message:
// with 3 items the player reads that 3 were unassigned, with 0 only a reminder to assign what was
// claimed.
void LocationsManager::HandleEventExpiration(const LocationAsset* locationAsset) {
    int unassigned = InventoryManager::Instance()->UnEquipAllItemsInLocation(locationAsset->ID);
    SaveManager::Instance()->ResetChristmasLocation(false);

    std::string message = Format("Congrats! The {0} event has completed.", locationAsset->Name);
    if (unassigned > 0) {
        message += Format(
            "<br><br>{0} inventory items have been unassigned from the event characters and can now be "
            "assigned to your other characters.",
            unassigned);
    } else {
        message +=
            "<br><br>If you claimed any inventory items during the event, don't forget to assign them to your "
            "other characters";
    }
    MessagePromptPopup::Instance()->Open("Event Completed", message, MessagePromptType::OK);
}

Task<> LocationsManager::StartOrLoadLocationCoroutine(Ref<LocationAsset> locationAsset, Callback callback) {
    // A save that is being loaded replaces every location, and two loads at once would bind two scenes; the switch
    // waits, and then finds the destination among the locations of that save.
    co_await Until([this] { return _locationLoadState != LocationLoadState::InProgress; });
    // The save before a switch is skipped while another is still being written.
    RefreshActiveRecord();
    // An ordinary switch ends here, and EnterLocation's coroutines set the load state themselves.
    // What follows is for an event that begins a new play.
    if (!IsEventDueForRestart(locationAsset)) co_return co_await EnterLocation(locationAsset, callback);

    // Set here already, because the unload below takes several frames and a second switch could
    // otherwise get past the wait above in the meantime.
    _locationLoadState = LocationLoadState::InProgress;
    // The old location goes before the event is reset, so the reset never runs under an active
    // location. ReplaceScene later finds none and skips its own unload.
    if (ActiveLocation) co_await UnloadCurrentLocationCoroutine();
    HandleEventExpiration(locationAsset);
    co_await StartFreshLocationCoroutine(locationAsset, callback);
}

// Not a coroutine itself: it hands back the task of the chosen path, which the caller awaits. A
// record must have its Location in _locationsByID, or at() throws.
Task<> LocationsManager::EnterLocation(Ref<LocationAsset> locationAsset, Callback callback) {
    std::shared_ptr<LocationSavedProperties> record = GetLocationSavedProperties(locationAsset->ID);
    return record ? LoadLocationCoroutine(_locationsByID.at(locationAsset->ID), record, std::move(callback))
                  : StartFreshLocationCoroutine(locationAsset, std::move(callback));
}

Task<> LocationsManager::StartFreshLocationCoroutine(Ref<LocationAsset> locationAsset, Callback callback) {
    _locationLoadState = LocationLoadState::InProgress;
    if (locationAsset->ID != MAIN_LOCATION_ID) Analytics::LogFacebookEvent("FreshLocationStart");
    Ref<PowerPlant> plant = co_await ReplaceScene(locationAsset);

    Ref<Location> location = CreateLocation(locationAsset, nullptr);
    // The location gets its plant before SetLocationServices runs, which reads
    // location->PowerPlant to parent the services.
    location->SetBehaviours(plant);
    plant->Initialize(location);
    plant->CreateFreshTurbines();
    // At 0 or less the call is skipped, and the fuel stays as the plant set it up.
    if (locationAsset->StartingFuel > 0) plant->FuelManager->SetStartingFuel(locationAsset->StartingFuel);
    plant->ConsumerManager->SetMayorOrFirstHouse();
    SetLocationServices(location);
    UIManager::Instance()->InstantiateLocationMenus(location);
    GameManager::Instance()->HistoricalStats->LogLocationStart(*location);

    // Published only now, so listeners of ActiveLocationChanged find plant, services and menus in
    // place.
    ActiveLocation = location;
    // Replaces an earlier play of the same location, so that EnterLocation finds this one once it
    // has a record.
    _locationsByID[locationAsset->ID] = location;
    try {
        ActiveLocationChanged.Raise(location);
    } catch (...) {
        FailLoad();
    }

    Analytics::LogEvent("fresh_location_start", "id", locationAsset->Name);
    Ref<MusicTrackAsset> track = locationAsset->LocationStartingMusicTrack;
    if (track && AudioManager::Instance()->IsTrackAvailable(track))
        AudioManager::Instance()->PlayMusicTrack(track, false);
    if (Ref<UIMenu> guide = UIManager::Instance()->TryGetMenuByType(MenuType::LocationGuide)) guide->OpenMenu();
    // Set before the callback, so a switch that the callback starts does not wait for this one.
    _locationLoadState = LocationLoadState::Loaded;
    if (callback) callback();
}

Task<> LocationsManager::LoadLocationCoroutine(Ref<Location> location, std::shared_ptr<LocationSavedProperties> record,
                                               Callback callback) {
    _locationLoadState = LocationLoadState::InProgress;
    Log::Info(Format("Attempting to load location ID: {0}", location->ID()));
    // Read now: once the location is active, any save dates the record anew.
    DateTime lastSave = record->LastSave;
    Ref<PowerPlant> plant = co_await ReplaceScene(location->LocationAsset);

    location->SetBehaviours(plant);
    // Unlike in a fresh start, the services exist before the plant is initialized and loaded, so
    // they are there while the saved state is applied.
    SetLocationServices(location);
    plant->Initialize(location);
    plant->Load(record->PowerPlantSavedProperties);
    plant->Lab->Load(record->LabSavedProperties);
    plant->ConsumerManager->Load(record->Consumers);
    UIManager::Instance()->InstantiateLocationMenus(location);
    ActiveLocation = location;
    ActiveLocationChanged.Raise(location);

    // Whatever reacts to the new location is ready a frame later.
    co_await NextFrame();
    try {
        // A default date means there is no save time to count from, and the span would otherwise
        // be enormous. A save from two hours ago gives two hours of idle progress with a report; a
        // clock set back gives a negative span, which ApplyProgression ignores.
        if (lastSave != DateTime()) ApplyProgression(Time::Now() - lastSave, FastForwardType::IdleProgression, true);
    } catch (...) {
        FailLoad();
    }
    // Only after the idle progress, so a waiting switch cannot replace the location halfway
    // through it.
    _locationLoadState = LocationLoadState::Loaded;
    if (callback) callback();
}

// Unloads the old scene before loading the new one, so a location can also be replaced by itself
// without two copies of its scene.
Task<Ref<PowerPlant>> LocationsManager::ReplaceScene(Ref<LocationAsset> locationAsset) {
    if (ActiveLocation) co_await UnloadCurrentLocationCoroutine();
    const std::string& scene = locationAsset->SceneAssetName;
    co_await Scenes::Load(scene);
    Ref<PowerPlant> plant = Scenes::Get(scene)->GetComponentInChildren<PowerPlant>();
    if (!plant) throw Error(ErrorKind::Content, Format("The scene '{0}' has no PowerPlant", scene));
    co_return plant;
}

Task<> LocationsManager::UnloadCurrentLocationCoroutine() {
    // Kept in a local, since ActiveLocation is cleared before the scene name is read. There must
    // be an active location; the callers here check for one.
    Ref<Location> location = ActiveLocation;
    UIManager::Instance()->DestroyLocationMenus(location->LocationAsset);
    DestroyLocationServices();
    // Listeners can still reach the old location through ActiveLocation, but its menus and
    // services are already being destroyed.
    ActiveLocationChanging.Raise();
    location->Dispose();
    // Its plant, town and laboratory go with the scene at the end of this frame, so from here on nothing may reach
    // them through the active location: whatever checks for one takes this for the time between two locations.
    ActiveLocation = nullptr;

    SceneOperation unload = Scenes::Unload(location->LocationAsset->SceneAssetName);
    co_await Until([&] { return unload.Progress() >= UNLOADED_PROGRESS; });
    Log::Info("Unloading...");
}

Ref<Location> LocationsManager::CreateLocation(LocationAsset* locationAsset,
                                               std::shared_ptr<LocationSavedProperties> record) {
    // _createdLocations is the owner and the result a mere handle. The vector holds pointers, so
    // its growth does not move a Location.
    return _createdLocations.emplace_back(std::make_shared<Location>(locationAsset, std::move(record))).get();
}

void LocationsManager::SetLocationServices(Location* location) {
    for (const Prefab& prefab : location->LocationAsset->LocationSpecificServices) {
        auto service = prefab.Instantiate(&location->PowerPlant->GetObject())->GetComponent<ILocationService>();
        // A prefab without an ILocationService is still instantiated under the plant, but is not
        // tracked here.
        if (!service) continue;
        service->Initialize(location);
        // The new service is not in the list yet, so a match can only be an earlier one with the
        // same key. Keys must be unique, as lookups go by key.
        if (FindLocationService(service->Key()))
            throw Error(ErrorKind::Argument, Format("The location has two {0} services", ClassName(service->Key())));
        _activeLocationServices.push_back(service);
    }
}

void LocationsManager::DestroyLocationServices() {
    // Goes from the last service to the first, so later ones are destroyed before those they were
    // added after. A null entry is just popped, since the loop step also runs on continue.
    for (; !_activeLocationServices.empty(); _activeLocationServices.pop_back()) {
        Ref<ILocationService> service = _activeLocationServices.back();
        if (!service) continue;
        Log::Info(Format("destroying {0}", ClassName(service->Key())));
        service->ObjectToDestroy()->Destroy();
    }
}

} // namespace zt
