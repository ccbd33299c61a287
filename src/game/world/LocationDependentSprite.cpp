/*
 * Gives an image the sprite that belongs to the active location, and does so again whenever the
 * location changes. Start launches a routine that waits for the first location and then subscribes
 * to changes; both ways store the location and end in UpdateState. The sprite comes from the
 * component's own pairs or from the location's shop, with a fallback when there is no such pair or
 * shop.
 */
#include "game/world/LocationDependentSprite.h"

#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

void LocationAndSpritePair::Describe(Fields& fields) { FIELDS(Location, Sprite); }

void LocationDependentSprite::Describe(Fields& fields) {
    FIELDS(_targetImage, _setNativeSize, SpritesByLocation, _selectorType, _fallbackSprite);
}

void LocationDependentSprite::Start() { StartRoutine(FollowActiveLocation()); }

Task<> LocationDependentSprite::FollowActiveLocation() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // Shows the first location, as the subscription brings only later ones. GetSprite reads
    // _activeLocation without a test, so UpdateState may be called from outside only after this.
    OnActiveLocationChanged(co_await locations->GetActiveLocationAsync());
    locations->ActiveLocationChanged.Subscribe(this, &LocationDependentSprite::OnActiveLocationChanged);
}

void LocationDependentSprite::OnActiveLocationChanged(Location* location) {
    _activeLocation = location;
    UpdateState();
}

void LocationDependentSprite::UpdateState() {
    _targetImage->SetSprite(GetSprite());
    // Has to follow SetSprite, because the native size is that of the sprite now shown.
    if (_setNativeSize) _targetImage->SetNativeSize();
}

Sprite LocationDependentSprite::GetSprite() const {
    const LocationAsset* location = _activeLocation->LocationAsset;
    switch (_selectorType) {
    case LocationDependentSpriteSelectorType::ComponentLocationPair: {
        const LocationAndSpritePair* pair = GetComponentLocationSpritePair(location);
        return pair ? pair->Sprite : _fallbackSprite;
    }
    case LocationDependentSpriteSelectorType::ShopSetting: {
        Ref<ShopSettings> shop = Location::GetLocationShop(location);
        return shop ? shop->ShopSprite : _fallbackSprite;
    }
    }
    throw Error(ErrorKind::InvalidOperation, Format("No support for {0}", _selectorType));
}

const LocationAndSpritePair* LocationDependentSprite::GetComponentLocationSpritePair(
    const LocationAsset* locationAsset) const {
    const LocationAndSpritePair* defaultPair = nullptr;
    for (const LocationAndSpritePair& pair : SpritesByLocation) {
        if (!pair.Location) {
            // Remembered, not returned, since an exact match may still follow in the list. Of
            // several default pairs the last one counts, but of several exact matches the first.
            defaultPair = &pair;
        } else if (pair.Location->Equals(locationAsset)) {
            return &pair;
        }
    }
    return defaultPair;
}

} // namespace zt
