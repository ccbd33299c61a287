/*
 * Previews a zone by putting base pictures of its starting prototypes into the sprite renderers
 * below this object. UpdateSprites chooses the prototypes, and PreviewOf finds the picture of
 * each.
 */
#include "game/city/ZonePlannerHelper.h"

#include "engine/render/SpriteRenderer.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/config/LocationAsset.h"

namespace zt {
namespace {

// Takes the first variation of the one-floor look at distance 0, and gives an empty sprite if any
// step on the way is missing.
Sprite PreviewOf(const ConsumerPrototype& prototype) {
    const ConsumerSpriteConfig* config = prototype.GetSpriteConfig(0, 0);
    if (!config || config->ConsumerVariations.empty()) return {};
    const auto* base = config->ConsumerVariations[0].GetSpriteSettingsBySpriteType(BuildingSpriteType::BaseSprite);
    return base ? base->Sprite : Sprite();
}

} // namespace

void ZonePlannerHelper::Describe(Fields& fields) { FIELDS(_location, _zoneID, _buildingsToPopulate, _prototypeIndex); }

void ZonePlannerHelper::UpdateSprites() {
    // Without a location or a valid zone the pictures stay as they are.
    if (!_location || _zoneID < 0 || _zoneID >= static_cast<int>(_location->ConsumerZonesSettings.size())) return;
    const auto& prototypes = _location->ConsumerZonesSettings[_zoneID].StartingAvailablePrototypes;
    int left = _buildingsToPopulate;
    for (const Ref<SpriteRenderer>& renderer : GetObject().GetComponentsInChildren<SpriteRenderer>()) {
        // Cleared first, so that with 5 renderers and 3 buildings the last two end up blank.
        renderer->sprite = {};
        if (left-- <= 0) continue;
        int index = _prototypeIndex >= 0 ? _prototypeIndex : Chance().Range(0, static_cast<int>(prototypes.size()));
        renderer->sprite = PreviewOf(*At(prototypes, index));
    }
}

} // namespace zt
