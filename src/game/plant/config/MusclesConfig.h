#pragma once

#include "engine/Prelude.h"
#include "game/economy/RequirementType.h"

namespace zt {

class MusclePrototype;

// How the muscles of one location grow.
class MusclesConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // An upgrade takes these two from its turbine's slot instead.
    RequirementType UpgradeCostType = RequirementType::Prestige;
    float UpgradeCostExpBase = 1;
    int MaxLevel = 1;
    int LevelsPerTier = 1;
    std::vector<Ref<MusclePrototype>> MusclesProtypes;
    // Seconds of cranking on one bottle.
    float BaseEndurance = 0;
    // The share of it lost for each floor down.
    float BaseEnduranceMultiplier = 0;
    float EnduranceUpgradeMultiplier = 0;
    float BaseSpinBoost = 1;
    float SpinBoostLevelMultiplier = 0;
};

} // namespace zt
