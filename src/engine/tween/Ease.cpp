/*
 * Turns a tween's linear progress into eased progress. Each family is written only in its In form,
 * which starts slowly at 0 and arrives at 1; Out and InOut are made by mirroring and halving it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zt {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

constexpr int FORM_COUNT = 3;
constexpr float PI = std::numbers::pi_v<float>;

// A ball dropped from height 1 that keeps half its speed at each of three bounces.
float BallHeight(float t) {
    // The fall takes 1 unit of time and the arcs after it 1, 0.5 and 0.25, which makes 2.75. An
    // arc peaks at halfArc squared: 1/4, 1/16, then 1/64.
    float time = t * 2.75f;
    if (time < 1) return 1 - time * time;
    time -= 1;
    float halfArc = 0.5f;
    for (; time > 2 * halfArc && halfArc > 0.2f; halfArc /= 2) time -= 2 * halfArc;
    return time * (2 * halfArc - time);
}

float EaseIn(Family family, float t, float overshoot, float period) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * PI / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: {
        float amplitude = std::max(overshoot, 1.f);
        // The acos term shifts the wave so that the curve is 1 at t = 1 for any amplitude; below 1
        // it would have no value.
        return amplitude * std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * PI / period + std::acos(1 / amplitude));
    }
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return BallHeight(1 - t);
    }
    return t;
}

} // namespace

float EaseCurve::Evaluate(float progress, float duration) const {
    // Written as a negation so that NaN gives 0 too. The ends are settled here because some curves
    // miss them: Expo gives 2^-10 at 0.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // OutCubic is 8, so its index is 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out.
    int index = static_cast<int>(ease) - 1;
    float swing = period > 0 && duration > 0 ? period / duration : 0.3f;
    auto in = [&](float t) { return EaseIn(static_cast<Family>(index / FORM_COUNT), t, overshoot, swing); };
    switch (static_cast<Form>(index % FORM_COUNT)) {
    case Form::In: return in(progress);
    case Form::Out: return 1 - in(1 - progress);
    case Form::InOut: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
    return progress;
}

} // namespace zt
