#pragma once

#include "game/city/Building.h"

namespace zt {

class EnvirometerService;
class SpriteSheetReference;
class TreeClaimeablePrototype;

// A building whose walls follow the envirometer's city state. Each state has a sheet with the same buildings in the
// same order as the neutral one.
class ZizuzuraravBuilding : public Building {
public:
    void Initialize(Location* location, BuildingZone* zone, ConsumerPrototype* prototype, int index, int layer,
                    int orderInLayer) override;
    void SetSpriteByType(BuildingSpriteType type, const BuildingSpriteByBuildingSpriteType& config,
                         Sprite spriteOverride) override;

private:
    Task<> FollowCityState();
    Sprite GetEnvironmentSprite(Sprite configured) const;

    Ref<EnvirometerService> _envirometerService;
    OrderedMap<const TreeClaimeablePrototype*, Ref<SpriteSheetReference>> _spriteSheetsByClaimeable;
    Ref<SpriteSheetReference> _neutralSpriteSheet;
};

} // namespace zt
