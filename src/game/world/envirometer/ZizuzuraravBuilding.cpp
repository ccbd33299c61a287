/*
 * Replaces a building's base sprite with its counterpart from the sheet of the current city state.
 * Initialize sorts the location's sheets by their claimeable and starts a routine that finds the
 * service and has the sprites set again when the state changes. The sprite is looked up anew on
 * each such call, so no choice is stored here.
 */
#include "game/world/envirometer/ZizuzuraravBuilding.h"

#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/config/SpriteSheetReference.h"
#include "game/progression/config/TreeClaimeablePrototype.h"
#include "game/world/envirometer/EnvirometerService.h"

namespace zt {

void ZizuzuraravBuilding::Initialize(Location* location, BuildingZone* zone, ConsumerPrototype* prototype, int index,
                                     int layer, int orderInLayer) {
    Building::Initialize(location, zone, prototype, index, layer, orderInLayer);
    // A sheet without a claimeable is the neutral one. If two sheets share a claimeable, or both
    // have none, the later one stays.
    for (const Ref<SpriteSheetReference>& sheet : location->LocationAsset->ConsumerClaimeablesSpriteSheetReferences) {
        if (const TreeClaimeablePrototype* node = sheet->ClaimeableToTexture.Claimeable)
            _spriteSheetsByClaimeable[node] = sheet;
        else
            _neutralSpriteSheet = sheet;
    }
    StartRoutine(FollowCityState());
}

Task<> ZizuzuraravBuilding::FollowCityState() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // A fresh location builds its first house before its services. Its score is 0, so that house starts neutral.
    if (!locations->GetLocationService<EnvirometerService>()) co_await locations->GetActiveLocationAsync();
    _envirometerService = locations->GetLocationService<EnvirometerService>();
    // The service may still be none after the wait, and the building then keeps to the neutral
    // sheet.
    if (_envirometerService)
        _envirometerService->ClosestCityState.ChangedWithoutVariables.Subscribe(this, [this] { SetSprites(); });
}

void ZizuzuraravBuilding::SetSpriteByType(BuildingSpriteType type, const BuildingSpriteByBuildingSpriteType& config,
                                          Sprite spriteOverride) {
    // A sprite given by the caller wins over the sheets, and only the base sprite is looked up in
    // them.
    if (!spriteOverride && type == BuildingSpriteType::BaseSprite) spriteOverride = GetEnvironmentSprite(config.Sprite);
    if (!spriteOverride) Log::Warning("Prototype " + m_buildingProtype->Name + " is not using its environment sprite");
    Building::SetSpriteByType(type, config, spriteOverride);
}

Sprite ZizuzuraravBuilding::GetEnvironmentSprite(Sprite configured) const {
    if (_spriteSheetsByClaimeable.empty() || !_neutralSpriteSheet || !configured) return {};
    const std::vector<Sprite>& neutral = _neutralSpriteSheet->Sprites;
    const Sprite* match = FindIf(neutral, [name = configured.Name()](Sprite sprite) { return sprite.Name() == name; });
    if (!match) return {};

    const TreeClaimeablePrototype* node =
        _envirometerService ? _envirometerService->ClosestCityState.Value()->RequiredUpgrade.Get() : nullptr;
    // A state whose node has no sheet gives an empty sprite, not the neutral one.
    Ref<SpriteSheetReference> sheet = node ? _spriteSheetsByClaimeable.GetOr(node, nullptr) : _neutralSpriteSheet;
    // The match points into the neutral list, so the subtraction gives its index: the third
    // neutral sprite has index 2 and picks index 2 of the chosen sheet.
    return sheet ? sheet->GetSpriteByIndex(static_cast<int>(match - neutral.data())) : Sprite();
}

} // namespace zt
