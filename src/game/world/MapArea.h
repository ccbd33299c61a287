#pragma once

#include "engine/Prelude.h"

namespace zt {

class LocationAsset;

// One location's area of the world map.
class MapArea : public Component {
public:
    // The map's origin in the world, far from any location's scene.
    static constexpr Vec2 GlobalMapOffset{-50, 50};

    void Describe(Fields& fields) override;
    void OnGoToLocation();

private:
    Ref<LocationAsset> _mapAreaSO;
};

} // namespace zt
