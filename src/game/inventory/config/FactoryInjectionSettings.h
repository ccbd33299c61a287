#pragma once

#include "game/core/SharedRecords.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class InventoryItemPrototype;
class ZTTag;

struct RandomItemSpawnChanceSettings {
    void Describe(Fields& fields);

    Ref<InventoryItemPrototype> Item;
    // Of one manual spawn, from 0 to 1.
    float BaseChance = 0;
};

struct SpawnerSettings {
    void Describe(Fields& fields);

    ZTResourceTypes TargetResource = ZTResourceTypes::NA;
    // They select the inventions' boosts of the spawn cost and the drop chance.
    std::vector<Ref<ZTTag>> Tags;
    std::vector<RandomItemSpawnChanceSettings> ItemsSpawnChance;
};

class FactoryInjectionSettings : public InjectableObjectSettings {
public:
    void Describe(Fields& fields) override;

    std::vector<SpawnerSettings> SpawnersSettings;
};

} // namespace zt
