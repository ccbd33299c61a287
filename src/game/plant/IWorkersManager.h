#pragma once

#include "engine/Prelude.h"
#include "game/economy/RequirementType.h"

namespace zt {

class ICharacter;
class IWorker;
class LocationAsset;
class PowerSourceElement;
class PrestigeResetSettings;
struct IWorkersSavedProperties;

class IWorkersManager {
public:
    virtual ~IWorkersManager() = default;

    virtual std::shared_ptr<IWorkersSavedProperties> GetSavedProperties() = 0;
    // Not a number at the last level.
    virtual ZTCost GetWorkerUpgradeCost(const LocationAsset* location, const IWorker* worker) const = 0;
    // The caller has paid.
    virtual Ref<IWorker> HireWorker(LocationAsset* location, const PowerSourceElement* turbine) = 0;
    virtual bool AttemptUpgradeWorker(const LocationAsset* location, IWorker* worker) = 0;
    // After an absence, tires those of the active location whom the fuel that is left would not have served.
    virtual void SpendEndurance(BigDouble fuel, int autoBuyerAmount) = 0;
    virtual Ref<IWorker> GetWorkerByTurbineIndex(const LocationAsset* location, int turbineIndex) const = 0;
    virtual Ref<ICharacter> GetWorkerByID(const std::string& id) const = 0;
    virtual void Load(std::shared_ptr<IWorkersSavedProperties> savedProperties) = 0;
    virtual void PrestigeReset(const LocationAsset* location, const PrestigeResetSettings* resetSettings) = 0;
    // In hiring order; empty when the location has none.
    virtual std::vector<Ref<IWorker>> GetWorkersByLocation(int locationID) const = 0;

    // A hire has the turbine's index and the worker, a removal the place in the list and none.
    Event<int, IWorker*> WorkerHired;
};

} // namespace zt
