#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"
#include "game/world/envirometer/EnvirometerService.h"

namespace zt {

class AnimationSequencer;
class ParticleSystem;
class SpriteRenderer;
class UIFrameAnimator;
class ZTTag;
struct ConsumerChangedEventArgs;

// The envirometer at a glance: its rate, the next reward and the way to it, and a glow and particles over the town.
class ViradizudadoEnvirometerWidget : public Component {
public:
    void Describe(Fields& fields) override;

    // For the steps of the swap sequence, which shows the next rewards in turn.
    void NextSprite();

private:
    void Start() override;
    Task<> Initialize();
    void ShowRate(BigDouble perTick);
    void UpdateProgressFill();
    void UpdateRewardIcon();
    EnvirometerService::Nodes GetNextRewards() const;
    void UpdateVignetteTarget();
    void OnVignetteHalfCycle();
    void OnCityStateChanged(const CityStateSettings* state);
    void OnConsumersChanged(const ConsumerChangedEventArgs& change);

    Ref<Label> _rateLabel;
    Ref<Image> _currencyIcon;
    Ref<FilledGraphic> _progressFill;
    Ref<Image> _nextClaimeableIconImage;
    Color _greenFillColor;
    Color _pollutionFillColor;
    Color _textGreenColor;
    Color _textPollutionColor;
    // For a new building.
    Ref<ParticleSystem> _greenParticles;
    Ref<ParticleSystem> _pollutionParticles;
    // For a new city state.
    Ref<ParticleSystem> _greenEnvChangeParticle;
    Ref<ParticleSystem> pollutionEnvChangeParticle;
    Ref<AnimationSequencer> _swapSpriteSequenceController;
    Sprite _noRewardSprite;
    Sprite _greenCurrencyIcon;
    Sprite _pollutionCurrencyIcon;
    // Its animations are neutral, rising and falling.
    Ref<UIFrameAnimator> _arrowAnimator;
    Ref<SpriteRenderer> _vignette;
    Color _greenVignette;
    Color _pollutionVignette;
    Color _neutralVignette;
    float _vignetteHalfTime = 2;
    // What marks a tree node as green.
    std::vector<Ref<ZTTag>> _greenTags;

    Color _vignetteNextTargetColor = Color::Clear;
    Tween _vignettePulseTween;
    bool _vignettePendingChange = false;
    Ref<EnvirometerService> _envirometerService;
    std::vector<Sprite> _sprites;
    size_t _currentSpriteIndex = 0;
    // The furthest state on this side that was celebrated.
    const CityStateSettings* _currentCityState = nullptr;
};

} // namespace zt
