#pragma once

#include "engine/Prelude.h"

namespace zt {

class ScientistPrototype;

class ScientistConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // The first one speaks for the game.
    std::vector<Ref<ScientistPrototype>> ScientistPrototypes;
    // 0 for no tiers.
    int LevelsPerTier = 0;
    float UpgradeCostPowerBase = 1;
    float MaxPowerLevelMultiplier = 0;
    float FillBoostLevelMultiplier = 0;
};

} // namespace zt
