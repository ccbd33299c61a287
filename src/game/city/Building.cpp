/*
 * Shows one building as a set of layers keyed by sprite type. Awake indexes the layers and
 * Initialize stores the place and prototype; SetSprites then picks a config by floor count and a
 * variation by index, and passes each picture to its layer through SetSpriteByType. Upgrade raises
 * the floor count and can take the same path again. SetSprites needs a prototype, and the tower
 * sprites also need the location and zone that Initialize sets. The emoji methods stand apart from
 * this and depend on _hasEmoji.
 */
#include "game/city/Building.h"

#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/city/config/EmojisConfig.h"
#include "game/city/config/ZoneSettingsAsset.h"
#include "game/city/ui/EmojiBubble.h"
#include "game/core/ZTColors.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/plant/PowerPlant.h"

namespace zt {
namespace {

constexpr int BOOST_EMOJI_MILLISECONDS = 3000;
constexpr float CELEBRATION_PARTICLES_PER_SECOND = 5;

} // namespace

void BuildingSpriteRendererByBuildingSpriteType::Describe(Fields& fields) {
    FIELDS(BuildingSpriteType, SpriteRenderer, Animator, ParticleSystem);
}

void Building::Describe(Fields& fields) {
    FIELDS(m_buildingProtype, m_animator, _characterAnimator, m_emojiBubble, m_emojisConfig, _emojiAnimator,
           m_particleSystem, _productionParticles, _light2D, _roof, _minimumIntensity, _hasEmoji,
           _spriteRenderersByType);
}

// Accepts null, so an optional animator can be passed unchecked. One that is inactive or has no
// controller counts as not playing, and callers then leave its parameters alone.
bool Building::IsPlaying(const Animator* animator) {
    return animator && animator->IsActiveAndEnabled() && animator->HasController();
}

void Building::Awake() {
    // The dictionary holds copies of the layers, so FindLayer finds nothing before this loop has
    // run and doesn't see later changes to the list.
    for (const Layer& layer : _spriteRenderersByType) _renderersDictionary.Add(layer.BuildingSpriteType, layer);
    if (m_buildingProtype) _buildingSize = m_buildingProtype->BuildingType;
    if (IsPlaying(_characterAnimator)) _characterAnimator->SetFloat("MovementOffset", Chance().Range(0.f, 1.f));
}

void Building::Initialize(Location* location, BuildingZone* zone, ConsumerPrototype* prototype, int index, int layer,
                          int orderInLayer) {
    _location = location;
    _zone = zone;
    m_buildingProtype = prototype;
    _index = index;
    m_layer = layer;
    _orderInLayer = orderInLayer;
    // The zone's size replaces the one that Awake took from the prototype.
    _buildingSize = zone->GetBuildingSize();
    _permanentColor = ZTColors::GetRandomLightColor();
    // The chain is followed without checks, so the location needs its power plant and consumer
    // manager before any building is initialized.
    location->PowerPlant->ConsumerManager->OnRewardBuildingConstructed.Subscribe(
        this, &Building::OnRewardBuildingConstructed);
}

ConsumerType Building::GetConsumerType() const { return m_buildingProtype->ConsumerType; }

const Building::Layer* Building::FindLayer(BuildingSpriteType type) const { return _renderersDictionary.Find(type); }

const BuildingSpriteByBuildingSpriteType* Building::FindChosenLook(BuildingSpriteType type) const {
    // Null until SetSprites has chosen a variation, and also for a sprite type the variation
    // doesn't list; SetSpriteByType then uses its built-in drawing orders.
    return _chosenVariationConfig ? _chosenVariationConfig->GetSpriteSettingsBySpriteType(type) : nullptr;
}

void Building::SetSprites() {
    // The lookup counts from one below the floor count, so a building with 3 floors asks for 2. If
    // there is no config, the layers keep the pictures and the variation they had.
    _cachedSpriteConfig = m_buildingProtype->GetSpriteConfig(Floors() - 1, m_layer);
    if (_cachedSpriteConfig) {
        const std::vector<ConsumerVariationConfig>& variations = _cachedSpriteConfig->ConsumerVariations;
        if (variations.empty()) {
            throw Error(ErrorKind::InvalidOperation,
                        Format("No Consumer Variations for building ID {0} building size {1} layer {2}",
                               m_buildingProtype->UID, static_cast<BuildingSize>(Floors() - 1), m_layer));
        }
        // The index wraps around the list: index 7 with 3 variations picks number 1, and a
        // negative index counts as 0. The pointer leads into the config's own vector, which must
        // stay unchanged while the building uses it.
        _chosenVariationConfig = &variations[std::max(_index, 0) % variations.size()];
        for (const BuildingSpriteByBuildingSpriteType& look : _chosenVariationConfig->SpritesByType)
            SetSpriteByType(look.BuildingSpriteType, look, {});
    }
    // This has to follow the loop, because GetSpriteSize reads the base sprite that was just set.
    if (_roof) _roof->SetLocalPosition({_roof->LocalPosition().x, GetSpriteSize().y});
    if (_zone && m_buildingProtype->PerspectiveType == ConsumerPerspectiveType::Tower) SetTowerSprites();
}

void Building::SetTowerSprites() {
    const ScaffoldZoneSettings& scaffold =
        At(_location->LocationAsset->ZoneSettingsAsset->ScaffoldSpritesByLevel, _zone->Level.Value());
    // The last building of the tower gets the staircase sprites for construction. The check is
    // made only here, so a building that stops being the last keeps them until its sprites are set
    // again.
    bool isTop = _location->PowerPlant->ConsumerManager->IsLastBuilding(this);
    SetSpriteByType(BuildingSpriteType::ScaffoldSprite, {}, scaffold.ScaffoldSprite);
    SetSpriteByType(BuildingSpriteType::StaircaseBase, {},
                    isTop ? scaffold.StaircaseBaseUnderConstructionSprite : scaffold.StaircaseBaseSprite);
    SetSpriteByType(BuildingSpriteType::StaircaseDoor, {},
                    isTop ? scaffold.StaircaseDoorUnderConstructionSprite : scaffold.StaircaseDoorSprite);
}

void Building::SetSpriteByType(BuildingSpriteType type, const BuildingSpriteByBuildingSpriteType& config,
                               Sprite spriteOverride) {
    const Layer* layer = FindLayer(type);
    if (!layer) return;

    if (SpriteRenderer* renderer = layer->SpriteRenderer) {
        renderer->sprite = spriteOverride ? spriteOverride : config.Sprite;
        // A look from the chosen variation brings its own offset from the building's order.
        // Without one, a building at order 10 draws its shadow at 9, its base at 10 and its lights
        // at 11.
        if (const BuildingSpriteByBuildingSpriteType* look = FindChosenLook(type)) {
            renderer->order = _orderInLayer + look->OrderInLayerOffset;
            GameObject& object = renderer->GetObject();
            object.SetLocalPosition(object.LocalPosition() + look->StartingPositionOffset);
        } else if (type == BuildingSpriteType::BaseSprite) {
            renderer->order = _orderInLayer;
        } else if (type == BuildingSpriteType::LightSprite) {
            renderer->order = _orderInLayer + 1;
        } else if (type == BuildingSpriteType::ShadowSprite) {
            renderer->order = _orderInLayer - 1;
        } else if (type == BuildingSpriteType::AuraSprite && _light2D) {
            _light2D->cookie = config.Sprite;
        }
    }

    if (type == BuildingSpriteType::ProductionSprite && config.ParticleSystemMaterial && layer->ParticleSystem) {
        ParticleSystem& particles = *layer->ParticleSystem;
        particles.SetSprite(config.ParticleSystemMaterial->Sprite);
        particles.color = config.ParticleSystemMaterial->Color;
        particles.order = _orderInLayer + config.OrderInLayerOffset;
        particles.GetObject().SetLocalPosition(config.StartingPositionOffset);
        _productionParticles->Play();
        _productionParticles->Simulate(Chance().Range(0.f, _productionParticles->duration));
    }

    if (layer->Animator && config.AnimatorController) {
        layer->Animator->SetController(config.AnimatorController);
        layer->Animator->SetFloat("MovementOffset", Chance().Range(0.f, 1.f));
    }
}

// Without a base layer, or with no sprite in it, the size is zero, and SetSprites then puts the
// roof at height 0.
Vec2 Building::GetSpriteSize() const {
    const Layer* base = FindLayer(BuildingSpriteType::BaseSprite);
    // The picture's own size: a house that is still springing up must not squash the tower.
    return base && base->SpriteRenderer->sprite ? base->SpriteRenderer->sprite.Size() / Sprite::PIXELS_PER_UNIT
                                                : Vec2();
}

// Needs Initialize first, since the sound depends on the location. The light routine starts only
// for a building that has a light.
void Building::StartBuildingAnimation() {
    m_animator->SetBool("Build", true);
    AudioManager::Instance()->PlayAudioClipByTag(_location->ID() == CHRISTMAS_LOCATION_ID
                                                     ? AudioAssetTag::ChristmasBuilding
                                                     : AudioAssetTag::BuildingConstruction);
    if (_light2D) StartRoutine(LightUp());
}

// Sets a different flag from StartBuildingAnimation, and neither plays the sound nor starts the
// light routine.
void Building::SetInBuiltState() { m_animator->SetBool("IsBuilt", true); }

// The floor count rises first because SetSprites picks the config by it. At the Christmas location
// nothing else happens: the pictures stay and no animation is triggered.
void Building::Upgrade() {
    _buildingSize = static_cast<BuildingSize>(Floors() + 1);
    if (_location->ID() == CHRISTMAS_LOCATION_ID) return;
    if (!m_buildingProtype->SpritesConfig.empty()) SetSprites();
    m_animator->SetTrigger("Upgrade");
}

void Building::SetUpgradeAvailable(bool available) {
    // For a prototype that can change colours the flag isn't touched, whichever value is passed.
    if (!m_buildingProtype->CanChangeColors) m_animator->SetBool("UpgradeAvailable", available);
}

void Building::ShowParticles(float duration) {
    if (m_particleSystem) StartRoutine(EmitParticles(duration));
}

// The particles are switched on and off through the rate alone, so a duration of 2 seconds gives
// about 10 of them.
Task<> Building::EmitParticles(float duration) {
    m_particleSystem->rate = CELEBRATION_PARTICLES_PER_SECOND;
    co_await Seconds(duration);
    m_particleSystem->rate = 0;
}

// Each initialized building subscribes to this event, but only residential ones with a bubble
// react. Among the boosts only those on ProductsPowerDemand are shown, each with its own call to
// the bubble.
void Building::OnRewardBuildingConstructed(const std::vector<Boost>& boosts) {
    if (!_hasEmoji || GetConsumerType() != ConsumerType::Residential) return;
    for (const Boost& boost : boosts) {
        if (boost.BoostAttribute != BoostAttribute::ProductsPowerDemand) continue;
        StatDisplayData display = GameManager::Instance()->UISettings->GetBoostDisplayData(boost, false, true);
        m_emojiBubble->ShowAndHideEmojis(display.SmallIcon, display.Text, BOOST_EMOJI_MILLISECONDS);
    }
}

void Building::ShowEmoji(Sprite sprite, std::string_view text) {
    if (!_hasEmoji) return;
    m_emojiBubble->ShowEmoji(sprite, text);
    if (IsPlaying(_emojiAnimator)) _emojiAnimator->SetBool("ShowEmoji", true);
}

void Building::ShowEmoji(Emojis emoji, std::string_view text) {
    if (!_hasEmoji) return;
    // An emoji without a sprite is passed over silently, and the bubble keeps what it had.
    if (Sprite sprite = m_emojisConfig->GetSprite(emoji)) m_emojiBubble->ShowEmoji(sprite, text);
}

void Building::HideEmoji() {
    if (_hasEmoji) m_emojiBubble->HideEmoji();
}

bool Building::IsEmojiShowing(Emojis emoji) const {
    if (!_hasEmoji) return false;
    const Sprite* sprite = m_emojisConfig->EmojisDictionary.Find(emoji);
    // Unlike ShowEmoji, asking about an emoji that isn't in the dictionary is an error. A building
    // without a bubble has already answered false above, before the config is read.
    if (!sprite) throw Error("Emoji not in list");
    return IsEmojiShowing(*sprite);
}

bool Building::IsEmojiShowing(Sprite sprite) const { return _hasEmoji && m_emojiBubble->IsEmojiShowing(sprite); }

} // namespace zt
