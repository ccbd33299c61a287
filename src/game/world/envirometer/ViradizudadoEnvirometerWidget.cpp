/*
 * Turns the service's observable values into a rate label, a progress fill, a reward icon, a
 * pulsing vignette and bursts of particles. Initialize waits for the active location, subscribes
 * the handlers and then draws the rate, the fill and the icon once. The vignette works in two
 * stages: a change of direction only stores a target colour and a flag, and the running tween
 * takes them over at the end of a pulse. Particles for a city state depend on the state kept from
 * the last change, so that falling back to a lesser reward stays silent.
 */
#include "game/world/envirometer/ViradizudadoEnvirometerWidget.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationSequencer.h"
#include "engine/tween/Tweens.h"
#include "game/city/Building.h"
#include "game/city/ConsumerManager.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/core/ZTTag.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/TickRate.h"
#include "game/hud/animation/UIFrameAnimator.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/TreeClaimeable.h"

namespace zt {
namespace {

using Widget = ViradizudadoEnvirometerWidget;

enum ArrowAnimation { NEUTRAL, RISING, FALLING };

// The distance is squared, so this lets two colours lie about 0.00001 apart, which absorbs
// rounding and nothing visible.
constexpr float SAME_COLOR_SQUARED_DISTANCE = 1e-10f;
constexpr double SCORE_PER_STATE_PARTICLE = 10;
constexpr double MIN_STATE_PARTICLES = 100;
constexpr double MAX_STATE_PARTICLES = 300;
constexpr double PARTICLES_PER_BUILDING_POINT = 500;
constexpr double MAX_BUILDING_PARTICLES = 1000;

bool IsSameColor(Color a, Color b) {
    float distance = 0;
    for (float difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) distance += difference * difference;
    return distance < SAME_COLOR_SQUARED_DISTANCE;
}

// The state must have a required upgrade, which the neutral one lacks, so the caller tests for it
// first. The threshold is signed: below 0 it belongs to the polluting side.
double ThresholdOf(const CityStateSettings& state) { return state.RequiredUpgrade->GetCost(0).Amount.ToDouble(); }

} // namespace

void ViradizudadoEnvirometerWidget::Describe(Fields& fields) {
    FIELDS(_rateLabel, _currencyIcon, _progressFill, _nextClaimeableIconImage);
    FIELDS(_greenFillColor, _pollutionFillColor, _textGreenColor, _textPollutionColor);
    FIELDS(_greenParticles, _pollutionParticles, _greenEnvChangeParticle, pollutionEnvChangeParticle);
    FIELDS(_swapSpriteSequenceController, _noRewardSprite, _greenCurrencyIcon, _pollutionCurrencyIcon, _arrowAnimator);
    FIELDS(_vignette, _greenVignette, _pollutionVignette, _neutralVignette, _vignetteHalfTime, _greenTags);
}

void ViradizudadoEnvirometerWidget::Start() { StartRoutine(Initialize()); }

Task<> ViradizudadoEnvirometerWidget::Initialize() {
    Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _envirometerService = LocationsManager::Instance()->GetLocationService<EnvirometerService>();
    EnvirometerService& service = *_envirometerService;
    service.GreenRewardProgressRatio.ChangedWithoutVariables.Subscribe(this, &Widget::UpdateProgressFill);
    service.PollutingRewardProgressRatio.ChangedWithoutVariables.Subscribe(this, &Widget::UpdateProgressFill);
    service.GreenNextClaimeables.ChangedWithoutVariables.Subscribe(this, &Widget::UpdateRewardIcon);
    service.PollutingNextClaimeables.ChangedWithoutVariables.Subscribe(this, &Widget::UpdateRewardIcon);
    service.ChangeRate.Changed.Subscribe(this, &Widget::ShowRate);
    service.Direction.ChangedWithoutVariables.Subscribe(this, [this] {
        UpdateRewardIcon();
        UpdateVignetteTarget();
    });
    service.ClosestCityState.Changed.Subscribe(this, &Widget::OnCityStateChanged);
    // The state found at the start is stored without going through the handler, so no particles
    // greet a town that had already reached it.
    _currentCityState = service.ClosestCityState.Value();

    // Has to run before the tween is built, because the tween takes its end colour from the target
    // set here.
    UpdateVignetteTarget();
    // Each loop is half a pulse, so a half time of 2 gives a pulse of 4 seconds. The tween is not
    // killed on completion because the same one is restarted with new colours later.
    _vignettePulseTween = Tweens::Tint(_vignette, _vignetteNextTargetColor, _vignetteHalfTime)
                              .From(_neutralVignette)
                              .SetLoops(LOOP_FOREVER, LoopType::Yoyo)
                              .SetEase(Ease::InOutSine)
                              .SetAutoKill(false)
                              .OnStepComplete([this] { OnVignetteHalfCycle(); });

    location->PowerPlant->ConsumerManager->ConsumersChanged.Subscribe(this, &Widget::OnConsumersChanged);
    // The service may have started first, and announces changes only.
    ShowRate(service.ChangeRate.Value());
    UpdateProgressFill();
    UpdateRewardIcon();
}

void ViradizudadoEnvirometerWidget::ShowRate(BigDouble perTick) {
    _currencyIcon->SetActive(perTick != 0);
    if (perTick == 0) {
        _arrowAnimator->StartAnimation(NEUTRAL, false);
        _rateLabel->SetColor(Color::White);
        _rateLabel->SetText("");
        return;
    }
    bool isGreen = perTick > 0;
    _currencyIcon->SetSprite(isGreen ? _greenCurrencyIcon : _pollutionCurrencyIcon);
    _arrowAnimator->StartAnimation(isGreen ? RISING : FALLING, true);
    _rateLabel->SetColor(isGreen ? _textGreenColor : _textPollutionColor);
    // The colour, the icon and the arrow already tell the side, so the text drops the sign.
    _rateLabel->SetText(BigDouble::Abs(perTick * TICKS_PER_SECOND).ToString() + "/s");
}

void ViradizudadoEnvirometerWidget::UpdateProgressFill() {
    const EnvirometerService& service = *_envirometerService;
    switch (service.Direction.Value()) {
    case EnvirometerDirection::Polluting:
        _progressFill->SetFillAmount(service.PollutingRewardProgressRatio.Value());
        _progressFill->SetColor(_pollutionFillColor);
        break;
    case EnvirometerDirection::Green:
        _progressFill->SetFillAmount(service.GreenRewardProgressRatio.Value());
        _progressFill->SetColor(_greenFillColor);
        break;
    // The colour can stay as it was, since a fill of 0 shows none of it.
    case EnvirometerDirection::Neutral: _progressFill->SetFillAmount(0); break;
    }
}

// The current direction decides first. When it is neutral, the side with some progress is taken,
// and green wins if both have some. With no progress at all the list is empty, and the icon falls
// back to the no-reward sprite.
EnvirometerService::Nodes ViradizudadoEnvirometerWidget::GetNextRewards() const {
    const EnvirometerService& service = *_envirometerService;
    EnvirometerDirection direction = service.Direction.Value();
    if (direction == EnvirometerDirection::Polluting) return service.PollutingNextClaimeables.Value();
    if (direction == EnvirometerDirection::Green || service.GreenRewardProgressRatio.Value() > 0)
        return service.GreenNextClaimeables.Value();
    if (service.PollutingRewardProgressRatio.Value() > 0) return service.PollutingNextClaimeables.Value();
    return {};
}

void ViradizudadoEnvirometerWidget::UpdateRewardIcon() {
    _swapSpriteSequenceController->Rewind();
    _currentSpriteIndex = 0;
    _sprites.clear();
    for (const Ref<TreeClaimeable>& node : GetNextRewards()) _sprites.push_back(node->GetIcon());
    _nextClaimeableIconImage->SetSprite(_sprites.empty() ? _noRewardSprite : _sprites.front());
    // A lone reward has nothing to take turns with, so the sequence stays rewound.
    if (_sprites.size() > 1) _swapSpriteSequenceController->Play();
}

// Shows the sprite at the index and then moves the index on, wrapping at the end: three sprites
// give 0, 1, 2, 0. The index starts at 0, so the first step shows the sprite that UpdateRewardIcon
// has already set. The test for an empty list also keeps the modulo from dividing by zero.
void ViradizudadoEnvirometerWidget::NextSprite() {
    if (_sprites.empty()) return;
    _nextClaimeableIconImage->SetSprite(_sprites[_currentSpriteIndex]);
    _currentSpriteIndex = (_currentSpriteIndex + 1) % _sprites.size();
}

void ViradizudadoEnvirometerWidget::UpdateVignetteTarget() {
    EnvirometerDirection direction = _envirometerService->Direction.Value();
    Color target = direction == EnvirometerDirection::Polluting ? _pollutionVignette
                   : direction == EnvirometerDirection::Green   ? _greenVignette
                                                                : _neutralVignette;
    // An equal target must not raise the flag, or the pulse would restart for no visible change.
    if (IsSameColor(target, _vignetteNextTargetColor)) return;
    _vignetteNextTargetColor = target;
    _vignettePendingChange = true;
}

// A new colour waits until the pulse has faded out, so that it never jumps.
void ViradizudadoEnvirometerWidget::OnVignetteHalfCycle() {
    // With a yoyo, an even number of completed loops means that the tween is back at its start
    // colour, and an odd number means full glow. A change that is pending at loop 3 therefore
    // waits for loop 4.
    if (!_vignettePendingChange || _vignettePulseTween.CompletedLoops() % 2 != 0) return;
    _vignettePendingChange = false;
    // The start colour is the target itself at alpha 0, so only the opacity moves during a pulse
    // and the hue stays the same.
    _vignettePulseTween.From(_vignetteNextTargetColor.WithAlpha(0)).To(_vignetteNextTargetColor).Restart();
}

// Within a side, only a move away from 0 celebrates. Going from 500 to 200, or from -300 to -100,
// returns early and keeps the old state, while crossing from 500 to -100 does celebrate. The
// neutral state emits nothing but is stored, so the next reward on either side celebrates whatever
// its threshold.
void ViradizudadoEnvirometerWidget::OnCityStateChanged(const CityStateSettings* state) {
    if (state->RequiredUpgrade) {
        double threshold = ThresholdOf(*state);
        if (_currentCityState->RequiredUpgrade) {
            double previous = ThresholdOf(*_currentCityState);
            bool isFallingBack = threshold > 0 ? threshold < previous : threshold < 0 && threshold > previous;
            if (isFallingBack) return;
        }
        bool isGreen = ZTTagExtensions::Overlaps(state->RequiredUpgrade->Tags, _greenTags);
        // One particle stands for 10 points of the threshold, within limits: 2000 gives 200, 400
        // is raised to 100 and 9000 is cut to 300. The absolute value makes polluting thresholds
        // count alike.
        double count = Clamp(std::abs(threshold / SCORE_PER_STATE_PARTICLE), MIN_STATE_PARTICLES, MAX_STATE_PARTICLES);
        (isGreen ? _greenEnvChangeParticle : pollutionEnvChangeParticle)->Emit(ToInt(count));
    }
    _currentCityState = state;
}

void ViradizudadoEnvirometerWidget::OnConsumersChanged(const ConsumerChangedEventArgs& change) {
    // The first new consumer speaks for the whole change below, and front() needs a list that is
    // not empty.
    if (change.NewConsumers.empty()) return;
    constexpr ZTResourceTypes SCORE = ZTResourceTypes::ViradizudadoEnvriometer;
    BoostSummary boosts(SCORE, change.NewConsumers.front()->GetConsumerPrototype()->GetBoostEntriesByResoure(SCORE));
    double effect = boosts.ApplyBoost(0).ToDouble();
    if (effect == 0) return;
    // An effect of 0.5 or -0.5 gives 250 particles, and from 2 upwards the limit of 1000 holds.
    double count = std::min(std::abs(effect) * PARTICLES_PER_BUILDING_POINT, MAX_BUILDING_PARTICLES);
    (effect > 0 ? _greenParticles : _pollutionParticles)->Emit(ToInt(count));
}

} // namespace zt
