/*
 * Holds an asset that lists the prototypes for each building size, along with scaffold sprites.
 */
#pragma once

#include "game/city/config/ConsumerPrototype.h"

namespace zt {

struct BuildingTypeConfig {
    void Describe(Fields& fields) { FIELDS(BuildingType, BuildingPrototypes); }

    BuildingSize BuildingType = BuildingSize::OneFloor;
    std::vector<Ref<ConsumerPrototype>> BuildingPrototypes;
};

// Prototypes grouped by size.
class BuildingsConfig : public Asset {
public:
    void Describe(Fields& fields) override { FIELDS(BuildingTypesConfigs, ScaffoldSpritesByLevel); }

    // A plain list: nothing here stops a size from being listed twice or left out.
    std::vector<BuildingTypeConfig> BuildingTypesConfigs;
    std::vector<Sprite> ScaffoldSpritesByLevel;
};

} // namespace zt
