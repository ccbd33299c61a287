/*
 * Offers one shared place to hire, find, upgrade, save and reset muscles. Its lists own the
 * muscles, while the lookups hand out Ref handles to them. Stats are computed on request from a
 * location's settings and the current boosts, and the manager's own events keep the active muscles
 * in step.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/plant/IWorker.h"
#include "game/plant/IWorkersManager.h"

namespace zt {

class Location;
enum class BoostAttribute;
struct MuscleSavedProperties;

// Keeps the hired muscles of every location.
class WorkersManager : public Singleton<WorkersManager>, public IWorkersManager {
public:
    // Only declared here, which is enough for the shared pointers below; code that uses its
    // members needs HiredMuscle.h.
    class HiredMuscle;

    void Describe(Fields& fields) override;
    void InitializeAndLoadAssets();
    void Dispose();

    std::shared_ptr<IWorkersSavedProperties> GetSavedProperties() override;
    ZTCost GetWorkerUpgradeCost(const LocationAsset* location, const IWorker* worker) const override;
    Ref<IWorker> HireWorker(LocationAsset* location, const PowerSourceElement* turbine) override;
    bool AttemptUpgradeWorker(const LocationAsset* location, IWorker* worker) override;
    void SpendEndurance(BigDouble fuel, int autoBuyerAmount) override;
    Ref<IWorker> GetWorkerByTurbineIndex(const LocationAsset* location, int turbineIndex) const override;
    Ref<ICharacter> GetWorkerByID(const std::string& id) const override;
    void Load(std::shared_ptr<IWorkersSavedProperties> savedProperties) override;
    void PrestigeReset(const LocationAsset* location, const PrestigeResetSettings* resetSettings) override;
    std::vector<Ref<IWorker>> GetWorkersByLocation(int locationID) const override;

    Ref<MusclePrototype> GetMusclePrototypeByUID(const std::string& uid) const;
    int GetLevelsPerTier(const LocationAsset* location) const;
    float GetMaxMuscleEndurance(const LocationAsset* location, ICharacter* muscle, int turbineIndex, int level) const;
    float GetSpinBoost(const LocationAsset* location, ICharacter* muscle, int level) const;

    // The source of the lookup by UID, which is filled once in InitializeAndLoadAssets; prototypes
    // added later are not found.
    std::vector<Ref<MusclePrototype>> MusclePrototypes;

private:
    using Muscles = std::vector<std::shared_ptr<HiredMuscle>>;

    void OnActiveLocationChanged(Location* location);
    void UpdateActiveMusclesRewards();
    void LoadMuscle(LocationAsset* location, std::shared_ptr<MuscleSavedProperties> record);
    Muscles ActiveMuscles() const;
    float ApplyBoosts(float base, BoostAttribute attribute, const LocationAsset* location, ICharacter* muscle) const;

    // Keyed by location ID, each list in the order of hiring or loading, which decides whom
    // SpendEndurance serves.
    OrderedMap<int, Muscles> _hiredWorkersByLocation;
    OrderedMap<std::string, Ref<MusclePrototype>> _musclePrototypesByUID;
    // May lag behind the muscles until GetSavedProperties rebuilds it.
    std::shared_ptr<IWorkersSavedProperties> _savedProperties;
    // Null until the first ActiveLocationChanged event.
    Ref<Location> _activeLocation;
    // True while the boost subscriptions are in place.
    bool _hearsBoosts = false;
};

} // namespace zt
