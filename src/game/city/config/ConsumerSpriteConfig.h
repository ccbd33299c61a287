#pragma once

#include "engine/Prelude.h"

namespace zt {

class AnimatorController;

ZT_ENUM(BuildingSpriteType, BaseSprite, LightSprite, AuraSprite, ShadowSprite, ScaffoldSprite, StaircaseBase,
        StaircaseBaseUnderConstruction, StaircaseDoor, StaircaseDoorUnderConstruction, ProductionSprite,
        ProductionSprite2);

// How the particles of a chimney look.
struct ParticleMaterial {
    void Describe(Fields& fields);

    zt::Sprite Sprite;
    zt::Color Color;
};

// One layer of a building's picture.
struct BuildingSpriteByBuildingSpriteType {
    void Describe(Fields& fields);

    zt::BuildingSpriteType BuildingSpriteType = zt::BuildingSpriteType::BaseSprite;
    zt::Sprite Sprite;
    Ref<zt::AnimatorController> AnimatorController;
    std::optional<ParticleMaterial> ParticleSystemMaterial;
    int OrderInLayerOffset = 0;
    // It moves a sprite layer further at every refresh, so only particles should have one.
    Vec2 StartingPositionOffset;
};

// One variant of a building's look.
struct ConsumerVariationConfig {
    void Describe(Fields& fields);
    // None for a layer that it lacks.
    const BuildingSpriteByBuildingSpriteType* GetSpriteSettingsBySpriteType(BuildingSpriteType type) const;

    Vec2 Light2DPosition;
    float Light2DFalloff = 0;
    float Light2DInnerRadius = 0;
    float Light2DOuterRadius = 0.14f;
    bool DoNotApplyNoise = false;
    std::vector<BuildingSpriteByBuildingSpriteType> SpritesByType;

private:
    mutable OrderedMap<BuildingSpriteType, int> _indexByType;
};

// The looks of one size at one distance.
struct ConsumerSpriteConfig {
    void Describe(Fields& fields);

    // Floors less one.
    int Size = 0;
    // The layer of the building's zone.
    int Distance = 0;
    std::vector<ConsumerVariationConfig> ConsumerVariations;
    Vec2 Light2DPosition;
    float Light2DFalloff = 0;
    float Light2DInnerRadius = 0;
    float Light2DOuterRadius = 0.14f;
    // A fully powered light stays exactly at 1.
    bool DoNotApplyNoise = false;
    std::vector<BuildingSpriteByBuildingSpriteType> SpritesByType;
};

} // namespace zt
