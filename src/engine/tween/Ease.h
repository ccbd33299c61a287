#pragma once

#include "base/Enum.h"

namespace zt {

// After Linear, each family has its three forms in the same order; the curves rely on that.
// clang-format off
ZT_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce);
// clang-format on

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

struct EaseCurve {
    Ease ease = DEFAULT_EASE;
    // How far a back ease overshoots, or the amplitude of an elastic one (anything under 1 counts as 1).
    float overshoot = DEFAULT_OVERSHOOT;
    // Seconds per swing of an elastic ease; 0 takes 30% of the duration.
    float period = 0;

    // Exactly 0 at progress 0 and exactly 1 at progress 1.
    float Evaluate(float progress, float duration = 1) const;
};

} // namespace zt
