#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace zt {

class Location;
class LocationAsset;

ZT_ENUM(LocationDependentSpriteSelectorType, ComponentLocationPair, ShopSetting);

struct LocationAndSpritePair {
    void Describe(Fields& fields);

    // None for the default pair.
    Ref<LocationAsset> Location;
    zt::Sprite Sprite;
};

// An image whose picture follows the active location.
class LocationDependentSprite : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateState();
    Sprite GetSprite() const;
    // The location's pair, else the default pair, else none.
    const LocationAndSpritePair* GetComponentLocationSpritePair(const LocationAsset* locationAsset) const;

    std::vector<LocationAndSpritePair> SpritesByLocation;

private:
    void Start() override;
    Task<> FollowActiveLocation();
    void OnActiveLocationChanged(Location* location);

    Ref<Image> _targetImage;
    bool _setNativeSize = false;
    LocationDependentSpriteSelectorType _selectorType = LocationDependentSpriteSelectorType::ComponentLocationPair;
    Sprite _fallbackSprite;
    Ref<Location> _activeLocation;
};

} // namespace zt
