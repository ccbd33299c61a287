/*
 * Names the fields of the factory's spawner settings, from the asset through each spawner down to
 * the chance of a single item.
 */
#include "game/inventory/config/FactoryInjectionSettings.h"

#include "game/core/ZTTag.h"
#include "game/inventory/config/InventoryItemPrototype.h"

namespace zt {

void RandomItemSpawnChanceSettings::Describe(Fields& fields) { FIELDS(Item, BaseChance); }

void SpawnerSettings::Describe(Fields& fields) { FIELDS(TargetResource, Tags, ItemsSpawnChance); }

void FactoryInjectionSettings::Describe(Fields& fields) { FIELDS(SpawnersSettings); }

} // namespace zt
