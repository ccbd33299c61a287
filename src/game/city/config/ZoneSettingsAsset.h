#pragma once

#include "engine/Prelude.h"

namespace zt {

struct ScaffoldZoneSettings {
    void Describe(Fields& fields) {
        FIELDS(ScaffoldSprite, StaircaseBaseSprite, StaircaseBaseUnderConstructionSprite, StaircaseDoorSprite,
               StaircaseDoorUnderConstructionSprite);
    }

    Sprite ScaffoldSprite;
    Sprite StaircaseBaseSprite;
    Sprite StaircaseBaseUnderConstructionSprite;
    Sprite StaircaseDoorSprite;
    Sprite StaircaseDoorUnderConstructionSprite;
};

// What surrounds the storeys of a tower, for each level of a zone.
class ZoneSettingsAsset : public Asset {
public:
    void Describe(Fields& fields) override { FIELDS(ScaffoldSpritesByLevel); }

    std::vector<ScaffoldZoneSettings> ScaffoldSpritesByLevel;
};

} // namespace zt
