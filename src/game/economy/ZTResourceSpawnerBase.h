#pragma once

#include "game/core/SharedRecords.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class Location;

// A scene object that produces a resource at a rate. While enabled it is listed by the active location.
class ZTResourceSpawnerBase : public Component, public IZTResourceSpawner {
public:
    void Describe(Fields& fields) override;

    ZTResourceTypes ResourceToSpawn() const { return _resourceToSpawn; }
    // Units per second.
    float SpawnRate() const { return _spawnRate; }
    void SetSpawnRate(float rate);

    Event<float, ZTResourceTypes> SpawnRateChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // None until it has registered.
    Ref<Location> _activeLocation;

private:
    Task<> RegisterWithActiveLocation();

    ZTResourceTypes _resourceToSpawn = ZTResourceTypes::NA;
    float _spawnRate = 0;
    Routine _registering;
};

} // namespace zt
