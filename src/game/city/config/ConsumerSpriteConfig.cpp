/*
 * Names the described fields of a building's looks and finds a variation's layer by its type.
 */
#include "game/city/config/ConsumerSpriteConfig.h"

#include "engine/tween/Animator.h"

namespace zt {

void ParticleMaterial::Describe(Fields& fields) { FIELDS(Sprite, Color); }

void BuildingSpriteByBuildingSpriteType::Describe(Fields& fields) {
    FIELDS(BuildingSpriteType, Sprite, AnimatorController, ParticleSystemMaterial, OrderInLayerOffset,
           StartingPositionOffset);
}

void ConsumerVariationConfig::Describe(Fields& fields) {
    FIELDS(Light2DPosition, Light2DFalloff, Light2DInnerRadius, Light2DOuterRadius, DoNotApplyNoise, SpritesByType);
}

const BuildingSpriteByBuildingSpriteType* ConsumerVariationConfig::GetSpriteSettingsBySpriteType(
    BuildingSpriteType type) const {
    // Fills the index on the first call and skips the work afterwards. Its size marks how far the
    // list has been read, so each type should be listed only once.
    for (size_t i = _indexByType.size(); i < SpritesByType.size(); ++i)
        _indexByType.Add(SpritesByType[i].BuildingSpriteType, static_cast<int>(i));
    // The index holds positions, not pointers, so it stays right when a variation is copied along
    // with its layers.
    const int* index = _indexByType.Find(type);
    return index ? &SpritesByType[*index] : nullptr;
}

void ConsumerSpriteConfig::Describe(Fields& fields) {
    FIELDS(Size, Distance, ConsumerVariations, Light2DPosition, Light2DFalloff, Light2DInnerRadius, Light2DOuterRadius,
           DoNotApplyNoise, SpritesByType);
}

} // namespace zt
