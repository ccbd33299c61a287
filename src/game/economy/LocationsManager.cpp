/*
 * Looks up location assets, decides how locations open and when events restart, credits idle
 * progress and keeps the saved records. LoadAssets must run before the lookups by ID, which throw
 * for unknown locations. Idle progress is worked out by the power plant, then applied to the
 * active location and saved. The record of the active location is brought up to date on the way
 * through GetSavedProperties, while the other record getters return what was last stored.
 */
#include "game/economy/LocationsManager.h"

#include "game/core/ui/UIManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/ILocationService.h"
#include "game/economy/Location.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/VialCollector.h"
#include "game/plant/FastForwardType.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/IWorkersManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/ProgressionData.h"
#include "game/plant/ui/IdleReportPopup.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {
namespace {

constexpr char LocationAssetsAddressableTag[] = "Locations";

} // namespace

LocationsManager::LocationsManager() : _savedProperties(std::make_shared<LocationsManagerSavedProperties>()) {}

Task<> LocationsManager::LoadAssets(std::function<void(bool)> callback) {
    _locationAssets = Assets::LoadByLabel<LocationAsset>(LocationAssetsAddressableTag);
    // IDs have to be unique: with a duplicate, the later asset would replace the earlier one in
    // this index but both would stay in the list.
    for (const Ref<LocationAsset>& asset : _locationAssets) _locationAssetByID[asset->ID] = asset;
    callback(true);
    co_return;
}

Task<Ref<Location>> LocationsManager::GetActiveLocationAsync() {
    // Callers may ask before a location is active; they are resumed once there is one.
    co_await Until([this] { return ActiveLocation.Get() != nullptr; });
    co_return ActiveLocation;
}

// Does not return null, so callers can use the result without a check.
Ref<LocationAsset> LocationsManager::GetLocationAssetByID(int locationID) const {
    Ref<LocationAsset> asset = _locationAssetByID.GetOr(locationID);
    if (!asset)
        throw Error(ErrorKind::InvalidOperation, Format("LocationID {0} doesn't exist in LocationAssets", locationID));
    return asset;
}

std::string LocationsManager::GetLocationName(int locationID) const { return GetLocationAssetByID(locationID)->Name; }

Ref<LocationAsset> LocationsManager::GetActiveLocationAsset() const {
    return ActiveLocation ? ActiveLocation->LocationAsset : nullptr;
}

Ref<LocationAsset> LocationsManager::GetNextLocationAsset(int startingLocationID, SeekDirection seekDirection) const {
    // Works on a copy, so that filtering and sorting leave the loaded list as it is.
    std::vector<Ref<LocationAsset>> route = _locationAssets;
    std::erase_if(route, [](const Ref<LocationAsset>& asset) { return !asset->IsActive; });
    StableSortBy(route, [](const Ref<LocationAsset>& asset) { return asset->Index; });
    int count = static_cast<int>(route.size());
    int next = IndexOf(route, GetLocationAssetByID(startingLocationID).Get()) + static_cast<int>(seekDirection);
    // Wraps around at both ends. With four active locations, Next from position 3 gives 4 and so
    // returns to 0, and Previous from 0 gives -1 and so goes to 3.
    return At(route, next < 0 ? count - 1 : next >= count ? 0 : next);
}

LocationRoute LocationsManager::GetLocationUnlockRoute(const LocationAsset* locationAsset) const {
    // Events come first, so their purchase and unlock settings are not looked at.
    if (locationAsset->IsEvent) return LocationRoute::Event;
    const auto& basicRoute = locationAsset->BasicUnlockRoute;
    Ref<PremiumUnlockableAsset> unlocker = basicRoute ? basicRoute->LocationUnlocker : nullptr;
    Ref<IAPProduct> product = locationAsset->PremiumUnlock;
    if (!product && !unlocker) return LocationRoute::FreeLocation;

    Ref<PurchasedItemsManager> purchases = PurchasedItemsManager::Instance();
    // Ownership is tested before the basic route, so a location open in both ways counts as
    // PremiumUnlock.
    if (product && purchases->IsProductOwned(product)) return LocationRoute::PremiumUnlock;
    bool isOpen = !basicRoute || (unlocker && purchases->IsPermiumUnlockableUnlocked(unlocker));
    return isOpen ? LocationRoute::BasicUnlock : LocationRoute::FullyLocked;
}

EventLocationAvailabilityData LocationsManager::GetEventLocationData(const LocationAsset* locationAsset) const {
    int id = locationAsset->ID;
    if (!locationAsset->IsEvent)
        throw Error(ErrorKind::InvalidOperation, Format("Location is not an event. LocationID: {0}", id));

    HistoricalStatsSavedProperties& history = *GameManager::Instance()->HistoricalStats;
    EventLocationAvailabilityData data{.TimesStarted = history.GetLocationTimesStarted(id)};
    std::optional<DateTime> start = history.GetLocationStartTime(id);
    // An event that was never started has no end to count from, so only the number of starts is
    // filled in.
    if (!start) return data;

    DateTime now = Time::Now();
    DateTime end = start->AddDays(locationAsset->EventDaysSpan);
    data.PlayTimeLeft = end - now;
    // While the play time is running, the cooldown and the two flags keep their defaults.
    if (data.PlayTimeLeft > TimeSpan::Zero()) return data;

    // The cooldown counts from the end of play, not from the start. With 7 days of play and 3 of
    // cooldown, day 8 has 2 days left and the event becomes available on day 10.
    data.CooldownTimeLeft = end.AddDays(locationAsset->CooldownDays) - now;
    // A cap below 1 means no limit. A cap of 3 is used up after the third start, and then both
    // flags are false.
    bool hasPlaysLeft = locationAsset->PlayCap < 1 || data.TimesStarted < locationAsset->PlayCap;
    data.IsSessionExpired = hasPlaysLeft;
    data.IsAvailable = hasPlaysLeft && data.CooldownTimeLeft <= TimeSpan::Zero();
    return data;
}

bool LocationsManager::IsEventDueForRestart(const LocationAsset* locationAsset) const {
    // Has to come before GetEventLocationData, which throws for locations that are not events.
    if (!locationAsset->IsEvent) return false;
    // The active location is checked separately because its record may not be stored until
    // RefreshActiveRecord runs. An event with neither has nothing to restart.
    if (!GetLocationSavedProperties(locationAsset->ID) && !locationAsset->Equals(GetActiveLocationAsset()))
        return false;
    EventLocationAvailabilityData data = GetEventLocationData(locationAsset);
    return data.IsSessionExpired && data.IsAvailable;
}

ILocationService* LocationsManager::FindLocationService(const std::type_info& key) const {
    for (ILocationService* service : _activeLocationServices) {
        // Empty slots are skipped and the first match wins. The caller gets a plain pointer and
        // must not delete it.
        if (service && service->Key() == key) return service;
    }
    return nullptr;
}

void LocationsManager::ApplyProgression(TimeSpan worldSpan, FastForwardType fastForwardType, bool showIdleReport) {
    // The clock or the time zone has moved back.
    if (worldSpan <= TimeSpan::Zero()) return;
    ApplyProgression(ActiveLocation->PowerPlant->GetPotentialIdleProgression(worldSpan, fastForwardType),
                     showIdleReport);
}

void LocationsManager::ApplyProgression(const ProgressionData& progressionData, bool showIdleReport) {
    Location& location = *ActiveLocation;
    // Goes through IncreaseMoney so that idle cash earns prestige points just as live cash does.
    location.IncreaseMoney(progressionData.Cash);
    location.Lab->VialCollector->ApplyProgression(progressionData.LabProgression.ResearchPointsToGenerate);
    location.IncreaseResearchPoints(progressionData.LabProgression.ResearchPointsToCollect);
    if (const auto& earned = progressionData.Earnings.EarnedResources) {
        for (const auto& [type, amount] : *earned) {
            // Cash and research were credited above from their own fields, so taking them from the
            // earnings again would pay them twice.
            if (type != ZTResourceTypes::Cash && type != ZTResourceTypes::Research)
                location.ChangeResource(type, amount);
        }
    }

    IFuelManager& fuel = *location.PowerPlant->FuelManager;
    fuel.SpendFuel(progressionData.FuelToSpend);
    // Must follow the fuel spending, because the workers' endurance is worked out from the fuel
    // that is left.
    location.PowerPlant->WorkerManager->SpendEndurance(fuel.GetFuel(), fuel.AutoBuyAmount.Value());
    // Saved before the report opens, so the gains do not depend on what happens to the popup.
    SaveManager::Instance()->Save(false);

    if (showIdleReport) {
        Ref<UIMenu> report = UIManager::Instance()->GetMenuByType(MenuType::IdleReport);
        report.As<IdleReportPopup>()->OpenMenu(progressionData.WorldTimeSpan, progressionData);
    }
}

// A location that is being unloaded has no plant to read, and one that a reload has replaced must not overwrite the
// record that was just loaded.
void LocationsManager::RefreshActiveRecord() {
    if (!ActiveLocation || !ActiveLocation->IsBound()) return;
    int id = ActiveLocation->ID();
    if (_locationsByID.GetOr(id) != ActiveLocation) return;
    _savedProperties->Locations[id] = ActiveLocation->GetSavedProperties();
    _savedProperties->ActiveLocation = id;
}

// Hands out the manager's own record, not a copy, so changes made by the caller show up here.
std::shared_ptr<LocationsManagerSavedProperties> LocationsManager::GetSavedProperties() {
    RefreshActiveRecord();
    return _savedProperties;
}

std::vector<std::shared_ptr<LocationSavedProperties>> LocationsManager::GetAllLocationsSavedProperties() const {
    return _savedProperties->Locations.Values();
}

// Gives null for a location without a record, which IsEventDueForRestart relies on.
std::shared_ptr<LocationSavedProperties> LocationsManager::GetLocationSavedProperties(int locationID) const {
    return _savedProperties->Locations.GetOr(locationID);
}

// Removing the active location's record does not last: the next GetSavedProperties stores it again
// while that location is bound and registered.
void LocationsManager::RemoveLocationData(int locationID) { _savedProperties->Locations.erase(locationID); }

} // namespace zt
