#pragma once

#include "game/core/Singleton.h"
#include "game/economy/LocationEnums.h"

namespace zt {

class ILocationService;
class Location;
class LocationAsset;
class PowerPlant;
enum class FastForwardType;
struct LocationSavedProperties;
struct LocationsManagerSavedProperties;
struct ProgressionData;

struct EventLocationAvailabilityData {
    int TimesStarted = 0;
    TimeSpan PlayTimeLeft;
    TimeSpan CooldownTimeLeft;
    bool IsAvailable = true;
    bool IsSessionExpired = false;
};

// Owns every location, and makes one of them active by loading its scene.
class LocationsManager : public Singleton<LocationsManager> {
public:
    ZT_NESTED_ENUM(LocationLoadState, Unset = -1, InProgress, Loaded);
    using Callback = std::function<void()>;

    LocationsManager();

    Task<> LoadAssets(std::function<void(bool)> callback);
    Task<> LoadAllLocationsCoroutine(std::shared_ptr<LocationsManagerSavedProperties> savedProperties);
    Task<> StartOrLoadLocationCoroutine(Ref<LocationAsset> locationAsset, Callback callback = {});
    Task<> StartFreshLocationCoroutine(Ref<LocationAsset> locationAsset, Callback callback = {});
    Task<> UnloadCurrentLocationCoroutine();
    // Completes as soon as there is one.
    Task<Ref<Location>> GetActiveLocationAsync();
    LocationLoadState GetLocationLoadState() const { return _locationLoadState; }

    // A span of 0 or less does nothing.
    void ApplyProgression(TimeSpan worldSpan, FastForwardType fastForwardType, bool showIdleReport);
    void ApplyProgression(const ProgressionData& progressionData, bool showIdleReport);

    const std::vector<Ref<LocationAsset>>& GetAllActiveLocationAssets() const { return _locationAssets; }
    // Both throw for an unknown ID.
    Ref<LocationAsset> GetLocationAssetByID(int locationID) const;
    std::string GetLocationName(int locationID) const;
    // None without an active location.
    Ref<LocationAsset> GetActiveLocationAsset() const;
    Ref<LocationAsset> GetNextLocationAsset(int startingLocationID, SeekDirection seekDirection) const;
    LocationRoute GetLocationUnlockRoute(const LocationAsset* locationAsset) const;
    EventLocationAvailabilityData GetEventLocationData(const LocationAsset* locationAsset) const;
    // A started event whose window and cooldown are both over: entering it begins a new play.
    bool IsEventDueForRestart(const LocationAsset* locationAsset) const;

    // The active location's service, or none.
    template <class T>
    Ref<T> GetLocationService() const {
        return dynamic_cast<T*>(FindLocationService(typeid(T)));
    }

    // Refreshes the active location's record only.
    std::shared_ptr<LocationsManagerSavedProperties> GetSavedProperties();
    std::vector<std::shared_ptr<LocationSavedProperties>> GetAllLocationsSavedProperties() const;
    // None for a location that was never saved.
    std::shared_ptr<LocationSavedProperties> GetLocationSavedProperties(int locationID) const;
    void RemoveLocationData(int locationID);

    // None before the first load, and between an unload and the next load.
    Ref<Location> ActiveLocation;
    Event<> ActiveLocationChanging;
    Event<Location*> ActiveLocationChanged;

private:
    Task<> LoadLocationCoroutine(Ref<Location> location, std::shared_ptr<LocationSavedProperties> record,
                                 Callback callback);
    Task<> EnterLocation(Ref<LocationAsset> locationAsset, Callback callback);
    Task<Ref<PowerPlant>> ReplaceScene(Ref<LocationAsset> locationAsset);
    Ref<Location> CreateLocation(LocationAsset* locationAsset, std::shared_ptr<LocationSavedProperties> record);
    void RefreshActiveRecord();
    void HandleEventExpiration(const LocationAsset* locationAsset);
    void SetLocationServices(Location* location);
    void DestroyLocationServices();
    ILocationService* FindLocationService(const std::type_info& key) const;

    std::vector<Ref<LocationAsset>> _locationAssets;
    OrderedMap<int, Ref<LocationAsset>> _locationAssetByID;
    std::shared_ptr<LocationsManagerSavedProperties> _savedProperties;
    // Replaced locations stay here too, since menus may hold them until they hear of the new one.
    std::vector<std::shared_ptr<Location>> _createdLocations;
    OrderedMap<int, Ref<Location>> _locationsByID;
    std::vector<Ref<ILocationService>> _activeLocationServices;
    LocationLoadState _locationLoadState = LocationLoadState::Unset;
};

} // namespace zt
