#pragma once

#include "engine/Prelude.h"

namespace zt {

class LocationAsset;
struct MapLocationPopupData;

// One location's area of the world map.
class MapArea : public Component {
public:
    // The map's origin in the world, far from any location's scene.
    static constexpr Vec2 GlobalMapOffset{-50, 50};

    void Describe(Fields& fields) override;
    void OnGoToLocation();
    // Shows the location in the panel, and a popup over the area.
    void Select();

private:
    std::shared_ptr<MapLocationPopupData> PopupData();

    Ref<LocationAsset> _mapAreaSO;
    Ref<GameObject> _popupAnchor;
};

} // namespace zt
