/*
 * Keeps an enabled spawner registered with the active location, which it may have to wait for, and
 * announces changes of its rate.
 */
#include "game/economy/ZTResourceSpawnerBase.h"

#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"

namespace zt {

void ZTResourceSpawnerBase::Describe(Fields& fields) { FIELDS(_resourceToSpawn); }

void ZTResourceSpawnerBase::SetSpawnRate(float rate) {
    // Setting the same rate again raises no event.
    if (rate == _spawnRate) return;
    _spawnRate = rate;
    SpawnRateChanged.Raise(rate, _resourceToSpawn);
}

void ZTResourceSpawnerBase::OnEnable() { _registering = StartRoutine(RegisterWithActiveLocation()); }

void ZTResourceSpawnerBase::OnDisable() {
    // Stops a pending wait, which could otherwise register a spawner that is already disabled.
    _registering.Stop();
    if (_activeLocation) _activeLocation->UnregisterResourceSpawner(this);
}

Task<> ZTResourceSpawnerBase::RegisterWithActiveLocation() {
    _activeLocation = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _activeLocation->RegisterResourceSpawner(this);
}

} // namespace zt
