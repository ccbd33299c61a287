#pragma once

#include "game/core/Observable.h"
#include "game/core/SharedRecords.h"
#include "game/plant/ProgressionData.h"

namespace zt {

class ConsumerManager;
class IFuelManager;
class IUpgrade;
class IWorkersManager;
class Lab;
class LockedTurbine;
class LockedWall;
class Mayor;
class PowerSourceElement;
class PrestigeResetSettings;
struct PowerPlantSavedProperties;
struct PowerSourceSavedProperties;

// The plant of the active location: a floor for each turbine, the locked floors below, the fuel, and their summed
// power.
class PowerPlant : public Component, public IViewport {
public:
    using TurbineRecords = std::vector<std::shared_ptr<PowerSourceSavedProperties>>;

    void Describe(Fields& fields) override;

    virtual void Initialize(Location* location);
    bool Load(std::shared_ptr<PowerPlantSavedProperties> loadedProperties);
    std::shared_ptr<PowerPlantSavedProperties> GetSavedProperties();
    void PrestigeReset(const PrestigeResetSettings* resetSettings);
    // Both replace every slot. Without records there is one fresh turbine.
    void CreateTurbines(const TurbineRecords& loadedTurbinesProperties = {});
    void ResetAndCreateTurbinesByAmount(int amount);
    // A fresh start: one turbine, and the floors that a Crank Tech still claimed here has dug out.
    void CreateFreshTurbines();

    // In watts, with what the city makes itself.
    float TotalPower() const { return _totalPower; }
    ViewportDimensions GetViewportDimensions() const override;
    // Changes nothing.
    ProgressionData GetPotentialIdleProgression(TimeSpan worldSpan, FastForwardType fastForwardType) const;

    Ref<zt::Lab> Lab;
    Ref<zt::ConsumerManager> ConsumerManager;
    Ref<IFuelManager> FuelManager;
    Ref<IWorkersManager> WorkerManager;
    // Active and locked slots.
    Observable<int> MaxTurbines;
    // In the order they were loaded or bought.
    std::vector<Ref<PowerSourceElement>> ActiveTurbines;
    std::vector<Ref<LockedTurbine>> LockedTurbines;
    // Small drifts are absorbed until they add up.
    Event<BigDouble> PowerChanged;

protected:
    PowerPlant() = default;
    void OnDestroy() override;

    OrderedMap<MenuType, Ref<GameObject>> _objectsToDestroy;

private:
    void Update() override;
    void UpdatePower();
    void UpdateLights();
    void RaiseViewportDimensionsChanged();

    void OnFloorExtensionClaimed(IUpgrade* upgrade);
    Task<> GrowShortly();
    void OnTurbineUnlocked(LockedTurbine* slot);
    void ResetTurbines();
    Ref<GameObject> CreateFloor(const Prefab& prefab, int index);
    void CreateTurbine(int index, std::shared_ptr<PowerSourceSavedProperties> record = nullptr);
    void CreateLockedTurbine(int index);
    void CreateLockedTurbines(int count);
    void CreateSavedSlots(TurbineRecords records, std::vector<int> lockedSlots);
    void PlaceLockedWall();
    int BuiltSlots() const;
    int SlotLimit() const;

    Prefab LockedPowerSourceElementPrefab;
    Prefab StartingPowerSourceElementPrefab;
    std::vector<LightSettings> lights;
    Ref<Mayor> _mayor;
    Ref<GameObject> m_newTurbinesWrapper;
    Ref<LockedWall> m_lockedWall;
    Ref<Location> _location;
    std::shared_ptr<PowerPlantSavedProperties> _savedProperties;
    float _totalPower = 0;
    float _lastPower = 0;
    bool _isInitialized = false;
};

} // namespace zt
