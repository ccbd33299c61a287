/*
 * Answers lookups in a building prototype: sprite configurations through an index that is filled
 * on demand, and boosts through a plain scan.
 */
#include "game/city/config/ConsumerPrototype.h"

#include "game/economy/config/LocationAsset.h"

namespace zt {
namespace {

// The size goes above the lower 32 bits, so each pair has its own key: size 1 at distance 2 gives
// 4294967296 + 2.
int64_t KeyOf(int size, int distance) { return (static_cast<int64_t>(size) << 32) + distance; }

} // namespace

void ConsumerCostSettings::Describe(Fields& fields) { FIELDS(ResourceType, BaseCost, CostPower, FirstFree); }

void ConsumerUISettings::Describe(Fields& fields) {
    FIELDS(TinySprite, ToggleIconOnSprite, ToggleIconOffSprite, ToggleButtonBackgrounOnSprite, UIColor);
}

void ConsumerPrototype::Describe(Fields& fields) {
    FIELDS(UID, ExclusiveToLocations, BuildingType, ConsumerType, CostSettings, Boosts, OneTimeBoosts, PerspectiveType,
           SpritesConfig, UISettings, BaseLoad);
    FIELDS(NightSprites, LightSprites, AuraSprites, ShadowSprites, CanChangeColors, DefaultLightColor, Name, UIIcon);
}

const ConsumerSpriteConfig* ConsumerPrototype::GetSpriteConfig(int size, int distance) const {
    // The size of the index tells how many entries have been read, so later calls add nothing.
    // That holds only if no pair of size and distance is listed twice.
    for (size_t i = _spriteConfigIndexByKey.size(); i < SpritesConfig.size(); ++i)
        _spriteConfigIndexByKey.Add(KeyOf(SpritesConfig[i].Size, SpritesConfig[i].Distance), static_cast<int>(i));
    const int* index = _spriteConfigIndexByKey.Find(KeyOf(size, distance));
    // The pointer leads into SpritesConfig and lasts only until that vector is changed.
    return index ? &SpritesConfig[*index] : nullptr;
}

std::vector<BoostEntry> ConsumerPrototype::GetBoostEntriesByAttribute(BoostAttribute attribute) const {
    std::vector<BoostEntry> entries;
    for (const Boost& boost : Boosts) {
        if (boost.BoostAttribute == attribute) entries.emplace_back(boost);
    }
    return entries;
}

// Only Boosts is searched; OneTimeBoosts are left out.
std::vector<BoostEntry> ConsumerPrototype::GetBoostEntriesByResoure(ZTResourceTypes resource) const {
    std::vector<BoostEntry> entries;
    for (const Boost& boost : Boosts) {
        if (boost.BoostedResourceTarget == resource) entries.emplace_back(boost);
    }
    return entries;
}

} // namespace zt
