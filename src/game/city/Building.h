#pragma once

#include "game/city/BuildingSize.h"
#include "game/city/ConsumerType.h"
#include "game/city/Emojis.h"
#include "game/city/config/ConsumerSpriteConfig.h"

namespace zt {

class Animator;
class BuildingZone;
class ConsumerPrototype;
class EmojiBubble;
class EmojisConfig;
class Light2D;
class Location;
class ParticleSystem;
class SpriteRenderer;
struct Boost;

// The building's side of a layer. Each part is optional.
struct BuildingSpriteRendererByBuildingSpriteType {
    void Describe(Fields& fields);

    zt::BuildingSpriteType BuildingSpriteType = zt::BuildingSpriteType::BaseSprite;
    Ref<zt::SpriteRenderer> SpriteRenderer;
    Ref<zt::Animator> Animator;
    Ref<zt::ParticleSystem> ParticleSystem;
};

// A consumer on screen: its layers, its lights and its emoji.
class Building : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Initialize(Location* location, BuildingZone* zone, ConsumerPrototype* prototype, int index, int layer,
                            int orderInLayer);
    Ref<ConsumerPrototype> GetConsumerPrototype() const { return m_buildingProtype; }
    ConsumerType GetConsumerType() const;
    BuildingSize GetBuildingSize() const { return _buildingSize; }
    int Floors() const { return static_cast<int>(_buildingSize); }

    // Looks
    void SetSprites();
    // The override, if there is one, replaces the config's sprite.
    virtual void SetSpriteByType(BuildingSpriteType type, const BuildingSpriteByBuildingSpriteType& config,
                                 Sprite spriteOverride);
    // Of the base layer, in world units.
    Vec2 GetSpriteSize() const;
    // The ratio of power to load, not clamped.
    void SetPowerEffects(float ratio);

    // Animation
    void StartBuildingAnimation();
    void SetInBuiltState();
    // One floor more.
    void Upgrade();
    void OnAnimationBuildingUpgradeSpriteSwitch() { SetSprites(); }
    void SetUpgradeAvailable(bool available);
    void ShowParticles(float duration);

    // A building without a bubble ignores these.
    void ShowEmoji(Sprite sprite, std::string_view text);
    void ShowEmoji(Emojis emoji, std::string_view text);
    void HideEmoji();
    bool IsEmojiShowing(Emojis emoji) const;
    bool IsEmojiShowing(Sprite sprite) const;

protected:
    // Overrides call this first.
    void Awake() override;

    Ref<ConsumerPrototype> m_buildingProtype;
    Ref<Location> _location;
    Ref<BuildingZone> _zone;

private:
    using Layer = BuildingSpriteRendererByBuildingSpriteType;

    static bool IsPlaying(const Animator* animator);
    const Layer* FindLayer(BuildingSpriteType type) const;
    const BuildingSpriteByBuildingSpriteType* FindChosenLook(BuildingSpriteType type) const;
    void SetTowerSprites();
    void SetLightEffects(SpriteRenderer& windows, float ratio);
    void SetLightColor(SpriteRenderer& windows, float brightness);
    void OnRewardBuildingConstructed(const std::vector<Boost>& boosts);
    Task<> SetLightColors(Ref<SpriteRenderer> windows);
    Task<> LightUp();
    Task<> EmitParticles(float duration);

    Ref<Animator> m_animator;
    Ref<Animator> _characterAnimator;
    Ref<EmojiBubble> m_emojiBubble;
    Ref<EmojisConfig> m_emojisConfig;
    Ref<Animator> _emojiAnimator;
    Ref<ParticleSystem> m_particleSystem;
    Ref<ParticleSystem> _productionParticles;
    Ref<Light2D> _light2D;
    // Optional; it is kept at the top of the base layer, for the bubble.
    Ref<GameObject> _roof;
    float _minimumIntensity = 0;
    bool _hasEmoji = true;
    std::vector<Layer> _spriteRenderersByType;

    BuildingSize _buildingSize = BuildingSize::OneFloor;
    int _index = 0;
    int m_layer = 0;
    int _orderInLayer = 0;
    Color _permanentColor;
    const ConsumerSpriteConfig* _cachedSpriteConfig = nullptr;
    const ConsumerVariationConfig* _chosenVariationConfig = nullptr;
    OrderedMap<BuildingSpriteType, Layer> _renderersDictionary;
    bool _isSetLightColorsRunning = false;
};

} // namespace zt
