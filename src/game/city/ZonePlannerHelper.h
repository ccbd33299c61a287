#pragma once

#include "engine/Prelude.h"

namespace zt {

class LocationAsset;

// For laying out a zone: fills the pictures below it with houses of that zone.
class ZonePlannerHelper : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateSprites();

private:
    Ref<LocationAsset> _location;
    int _zoneID = 0;
    int _buildingsToPopulate = 0;
    // Negative for one at random.
    int _prototypeIndex = -1;
};

} // namespace zt
