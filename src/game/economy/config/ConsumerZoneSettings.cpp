/*
 * Lists the fields that each zone and consumer settings struct exposes through Describe. A member
 * added to a struct has to be added to its list here as well, or it stays out of the description.
 */
#include "game/economy/config/ConsumerZoneSettings.h"

#include "game/city/ConsumerType.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/config/InventionPrototype.h"

namespace zt {

void InventionAndLevelRequirement::Describe(Fields& fields) { FIELDS(Invention, Level); }

void ZoneUpgradeInventionRequirements::Describe(Fields& fields) {
    FIELDS(InventionRequirements, UpgradeCost, CostType);
}

void ConsumerZoneSettings::Describe(Fields& fields) {
    FIELDS(ID, Name, MaxDynamicConsumers, StartsUnlocked, BaseCost, BaseCostType, RequiredInventionsPerLevel,
           StartingAvailablePrototypes);
}

void ConsumerRewardSettings::Describe(Fields& fields) { FIELDS(ConsumerRewardType, Amount); }

void ConsumerSettings::Describe(Fields& fields) { FIELDS(ConsumerType, RewardSettings); }

} // namespace zt
