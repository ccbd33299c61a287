/*
 * Counts down one of two timers per frame, and each expiry switches between animation and pause.
 */
#include "game/hud/animation/AnimationInterval.h"

#include "base/Random.h"
#include "engine/tween/Animator.h"

namespace zt {

void AnimationInterval::Start() {
    _animator = GetComponent<Animator>();
    _animationTime = _animationSeconds;
}

void AnimationInterval::PlayAnimation() { _animator->Play(_stateName); }

float AnimationInterval::GetRandomInterval() const { return Chance().Range(_interval.x, _interval.y); }

void AnimationInterval::Update() {
    if (!_isEnabled) return;
    float& timeLeft = isWaiting ? _intervalTime : _animationTime;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    if (isWaiting) PlayAnimation();
    // timeLeft still refers to the timer that ran out, so this refills it for its next turn.
    // isWaiting flips last because the lines above read it.
    timeLeft = isWaiting ? GetRandomInterval() : _animationSeconds;
    isWaiting = !isWaiting;
}

} // namespace zt
