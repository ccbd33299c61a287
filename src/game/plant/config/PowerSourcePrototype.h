#pragma once

#include "game/core/SharedRecords.h"
#include "game/economy/RequirementType.h"

namespace zt {

// Only Crank has a plant.
ZT_ENUM(PowerSourceTypes, Crank, HamsterGym, SolarPanel, Coal, Gas, Hydro, Fission, Fusion, DysonSwarm, DysonSphere);

// A turbine's tier threshold, with the total power multiplier of the tier that it opens.
struct RankUpgrade {
    void Describe(Fields& fields);

    int Level = 0;
    float Bonus = 1;
};

// The numbers of one slot of a plant.
struct ElementProperties {
    void Describe(Fields& fields);

    // Hundreds of watts for each rank.
    float BaseIncome = 1;
    float StartingCost = 0;
    // Above 1.
    float CostMultFactor = 1.1f;
    float MuscleCost = 0;
    RequirementType CostType = RequirementType::Coin;
    float BaseMuscleUpgradeCost = 0;
    float MuscleUpgradeCostExpBase = 1;
    RequirementType UpgradeCostType = RequirementType::Prestige;
};

class PowerSourcePrototype : public Asset {
public:
    void Describe(Fields& fields) override;
    int SlotCount() const { return static_cast<int>(ElementProperties.size()); }

    PowerSourceTypes PowerSourceType = PowerSourceTypes::Crank;
    std::vector<zt::ElementProperties> ElementProperties;
    int StartingTurbinesCapacity = 1;
    std::vector<MenuTypeToPrefab> MenuTypesToPrefabs;
};

class CrankSettings : public PowerSourcePrototype {
public:
    void Describe(Fields& fields) override;

    float JuiceBottleStartingPrice = 1;
    int JuiceStartingCapacity = 0;
};

} // namespace zt
