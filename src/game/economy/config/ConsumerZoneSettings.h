/*
 * Holds the plain data for a location's consumer zones and consumer rewards. A zone carries its
 * own base cost and a list of upgrades, each with a price and the inventions, with levels, that it
 * requires.
 */
#pragma once

#include "engine/Prelude.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/RequirementType.h"

namespace zt {

class ConsumerPrototype;
class InventionPrototype;
// Declared without its enumerators, which is enough to store a value.
enum class ConsumerType;

struct InventionAndLevelRequirement {
    void Describe(Fields& fields);

    Ref<InventionPrototype> Invention;
    int Level = 0;
};

// What one upgrade of a zone takes.
struct ZoneUpgradeInventionRequirements {
    void Describe(Fields& fields);

    std::vector<InventionAndLevelRequirement> InventionRequirements;
    BigDouble UpgradeCost;
    RequirementType CostType = RequirementType::Coin;
};

struct ConsumerZoneSettings {
    void Describe(Fields& fields);

    int ID = 0;
    std::string Name;
    int MaxDynamicConsumers = 0;
    bool StartsUnlocked = false;
    BigDouble BaseCost;
    RequirementType BaseCostType = RequirementType::Coin;
    // Entry i leads from level i to level i + 1.
    std::vector<ZoneUpgradeInventionRequirements> RequiredInventionsPerLevel;
    std::vector<Ref<ConsumerPrototype>> StartingAvailablePrototypes;
};

struct ConsumerRewardSettings {
    void Describe(Fields& fields);

    // The member hides the type of the same name inside the struct, hence the zt:: qualifier.
    zt::ConsumerRewardType ConsumerRewardType = zt::ConsumerRewardType::None;
    float Amount = 0;
};

struct ConsumerSettings {
    void Describe(Fields& fields);

    // Braces give the zero value, since no enumerator is known here.
    zt::ConsumerType ConsumerType{};
    std::vector<ConsumerRewardSettings> RewardSettings;
};

} // namespace zt
