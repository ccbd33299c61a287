#include "game/city/DayCycle.h"

#include "engine/tween/Animator.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"

namespace zt {
namespace {

constexpr float MINUTES_PER_DAY = 24 * 60;

} // namespace

void DayCycle::Describe(Fields& fields) { FIELDS(_animator); }

void DayCycle::Update() {
    const GameClock& clock = *GameManager::Instance()->GameClock;
    DateTime now = clock.GetGameTime();
    // The clock moves a minute at a time; the sun glides between.
    _secondsSinceTick = now.Ticks() == _shownTick ? _secondsSinceTick + Time::Delta() : 0;
    _shownTick = now.Ticks();
    float minutes = static_cast<float>(now.Hour() * 60 + now.Minute());
    minutes += Clamp01(_secondsSinceTick / clock.SecondsPerGameSecond);
    _animator->SetFloat("TimeOfDay", minutes / MINUTES_PER_DAY);
}

} // namespace zt
