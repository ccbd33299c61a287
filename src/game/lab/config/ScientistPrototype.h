#pragma once

#include "game/economy/RequirementType.h"
#include "game/inventory/config/Character.h"
#include "game/lab/ScientistBonus.h"

namespace zt {

class AbilityPrototype;
class LocationAsset;

class ScientistPrototype : public Character {
public:
    ScientistPrototype() { CharacterType = zt::CharacterType::Scientist; }
    void Describe(Fields& fields) override;

    float HireCost = 0;
    RequirementType CostType = RequirementType::Coin;
    // Watts drawn at level 1.
    float BasePowerPerSecond = 0;
    int MaxLevel = 0;
    RequirementType UpgradeCostType = RequirementType::Prestige;
    int FirstUpgradeCost = 0;
    // On offer from the start, unless it has a related ability; also whether it stays hired through a reset.
    bool StartsHireable = false;
    Ref<LocationAsset> ExclusiveLocation;
    // The tree node that puts it on offer.
    Ref<AbilityPrototype> RelatedAbility;
    std::vector<ScientistBonus> ScientistBonuses;
    float BaseReward = 0;
    float RewardLevelMultiplier = 0;
};

} // namespace zt
