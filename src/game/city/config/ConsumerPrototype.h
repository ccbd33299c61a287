#pragma once

#include "game/city/BuildingSize.h"
#include "game/city/ConsumerType.h"
#include "game/city/config/ConsumerSpriteConfig.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/LocationEnums.h"

namespace zt {

class LocationAsset;

struct ConsumerCostSettings {
    void Describe(Fields& fields);

    ZTResourceTypes ResourceType = ZTResourceTypes::Cash;
    BigDouble BaseCost;
    // The price grows by this factor for each building of the prototype in the zone.
    float CostPower = 1;
    bool FirstFree = false;
};

struct ConsumerUISettings {
    void Describe(Fields& fields);

    Sprite TinySprite;
    Sprite ToggleIconOnSprite;
    Sprite ToggleIconOffSprite;
    Sprite ToggleButtonBackgrounOnSprite;
    Color UIColor;
};

// One kind of building: its price, load, rewards and looks.
class ConsumerPrototype : public Asset {
public:
    void Describe(Fields& fields) override;

    // The size is floors less one. None for a pair that is not drawn.
    const ConsumerSpriteConfig* GetSpriteConfig(int size, int distance) const;
    // Both as configured, for one floor.
    std::vector<BoostEntry> GetBoostEntriesByAttribute(BoostAttribute attribute) const;
    std::vector<BoostEntry> GetBoostEntriesByResoure(ZTResourceTypes resource) const;

    std::string UID;
    std::vector<Ref<LocationAsset>> ExclusiveToLocations;
    // The floors of a building that is placed in a scene.
    BuildingSize BuildingType = BuildingSize::OneFloor;
    zt::ConsumerType ConsumerType = zt::ConsumerType::Residential;
    // Only the first counts.
    std::vector<ConsumerCostSettings> CostSettings;
    // For each floor, while the building stands.
    std::vector<Boost> Boosts;
    // Cash or research, paid at construction.
    std::vector<Boost> OneTimeBoosts;
    ConsumerPerspectiveType PerspectiveType = ConsumerPerspectiveType::FarFlat;
    std::vector<ConsumerSpriteConfig> SpritesConfig;
    ConsumerUISettings UISettings;
    float BaseLoad = 120;
    std::vector<Sprite> NightSprites;
    std::vector<Sprite> LightSprites;
    std::vector<Sprite> AuraSprites;
    std::vector<Sprite> ShadowSprites;
    bool CanChangeColors = false;
    Color DefaultLightColor;
    std::string Name;
    Sprite UIIcon;

private:
    mutable OrderedMap<int64_t, int> _spriteConfigIndexByKey;
};

} // namespace zt
