/*
 * Drives a house's visible response to the city's power: particles, animators, window tint and
 * lamp. ConsumerManager::Update passes one ratio of power to load to SetPowerEffects each frame,
 * which hands the window layer to SetLightEffects and, through it, to SetLightColor. The three
 * share the house's lamp, so each pass overwrites what the last one left there. Two routines run
 * beside the passes: a slow colour change for three-floor houses, and a fade-in that counts for
 * itself.
 */
#include "engine/physics/Noise.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/city/Building.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/core/ZTColors.h"

namespace zt {
namespace {

constexpr float MAX_PRODUCTION_RATE = 3;
constexpr float COLORED_LIGHT_GAIN = 1.5f;
constexpr float LIGHT_UP_STEP = 0.01f;
constexpr double COLOR_CHANGE_SECONDS = 0.5;

// The windows' alpha is the power ratio, whatever their colour.
void Tint(SpriteRenderer& windows, Color color) { windows.color = color.WithAlpha(windows.color.a); }

} // namespace

void Building::SetPowerEffects(float ratio) {
    // A ratio of exactly 1 counts as powered, matching the test for the low power bubble in
    // ConsumerManager::Update.
    bool isPowered = ratio >= 1;
    if (IsPlaying(_characterAnimator)) _characterAnimator->SetBool("IsPowered", isPowered);
    // The clamp keeps a surplus from raising the rate: a ratio of 0.5 gives 1.5, while 1 and 2
    // both give 3.
    if (_productionParticles) _productionParticles->rate = MAX_PRODUCTION_RATE * Clamp01(ratio);
    if (const Layer* windows = FindLayer(BuildingSpriteType::LightSprite))
        SetLightEffects(*windows->SpriteRenderer, ratio);

    for (BuildingSpriteType type : {BuildingSpriteType::ProductionSprite, BuildingSpriteType::ProductionSprite2}) {
        const BuildingSpriteByBuildingSpriteType* look = FindChosenLook(type);
        // An animator is touched when the chosen look has a controller and the layer exists; a
        // look that is a still picture is passed over.
        const Layer* layer = look && look->AnimatorController ? FindLayer(type) : nullptr;
        if (layer && IsPlaying(layer->Animator)) layer->Animator->SetBool("IsPowered", isPowered);
    }
}

void Building::SetLightEffects(SpriteRenderer& windows, float ratio) {
    float brightness = Clamp01(ratio);
    windows.color.a = brightness;
    // Dark windows need no flicker, so this case stops early and leaves the lamp white at its
    // minimum. A negative ratio lands here too, since it is clamped to 0.
    if (brightness == 0) {
        if (!_light2D) return;
        _light2D->color = Color::White;
        _light2D->intensity = _minimumIntensity;
        return;
    }

    if (ratio < 1) {
        // The deeper the shortage, the wider the range: at a ratio of 0.7 the value lies between 0
        // and 0.3. It is drawn anew on each pass.
        windows.material.SetFloat("_FlickerPercent", Chance().Range(0.f, 1 - ratio));
        windows.material.SetFloat("_FlickerFreq", Chance().Range(0.f, 1 - ratio));
    } else {
        windows.material.SetFloat("_FlickerPercent", 0);
    }
    if (!_light2D) return;

    if (const ConsumerVariationConfig* variation = _chosenVariationConfig) {
        _light2D->GetObject().SetLocalPosition(variation->Light2DPosition);
        _light2D->falloff = variation->Light2DFalloff;
        _light2D->innerRadius = variation->Light2DInnerRadius;
        _light2D->outerRadius = variation->Light2DOuterRadius;
    }
    SetLightColor(windows, brightness);
    if (ratio < 1) {
        // With a minimum of 0.2 and a ratio of 0.6 the lamp jumps between 0.2 and 0.6. The max
        // keeps the range from turning round when the ratio is below the minimum.
        _light2D->intensity = Chance().Range(_minimumIntensity, std::max(_minimumIntensity, ratio));
    } else if (!_cachedSpriteConfig || _cachedSpriteConfig->DoNotApplyNoise) {
        _light2D->intensity = 1;
    } else {
        // A slow waver around 1: a noise sample of 0 gives 1.05 and a sample of 1 gives 0.95.
        _light2D->intensity = 1 + (0.5f - PerlinNoise(static_cast<float>(Time::Elapsed()), 0)) * 0.1f;
    }
    // The gain doesn't build up over frames, because each branch above has just assigned the
    // intensity afresh.
    if (m_buildingProtype->CanChangeColors) _light2D->intensity *= COLORED_LIGHT_GAIN;
}

void Building::SetLightColor(SpriteRenderer& windows, float brightness) {
    if (!m_buildingProtype->CanChangeColors) {
        _light2D->color = Lerp(Color::White, m_buildingProtype->DefaultLightColor, brightness);
    } else if (_buildingSize == BuildingSize::OneFloor) {
        Tint(windows, ZTColors::YELLO_LIGHT);
        _light2D->color = Lerp(Color::White, ZTColors::CHRISTMAS_SOFT_YELLO_LIGHT, brightness);
    } else if (_buildingSize == BuildingSize::TwoFloors) {
        Tint(windows, _permanentColor);
        _light2D->color = _permanentColor;
    } else if (_buildingSize == BuildingSize::ThreeFloors && !_isSetLightColorsRunning) {
        StartRoutine(SetLightColors(&windows));
    }
}

Task<> Building::SetLightColors(Ref<SpriteRenderer> windows) {
    _isSetLightColorsRunning = true;
    // The wait comes before the change and ignores the game's time scale, so the colours turn at
    // the same pace when the game is sped up.
    co_await UnscaledSeconds(COLOR_CHANGE_SECONDS);
    _light2D->color = ZTColors::GetRandomLightColor();
    Tint(*windows, _light2D->color);
    _isSetLightColorsRunning = false;
}

Task<> Building::LightUp() {
    // A count of its own, since the power pass sets the intensity too and would keep it below 1 in a blackout.
    for (float intensity = _minimumIntensity; intensity < 1; intensity += LIGHT_UP_STEP) {
        _light2D->intensity = intensity;
        co_await NextFrame();
    }
}

} // namespace zt
