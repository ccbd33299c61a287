#pragma once

#include "engine/tween/Animator.h"

namespace zt {

// Switches the animator off when its state is left.
class DisableAnimator : public AnimatorBehaviour {
public:
    void OnStateExit(Animator& animator) override { animator.SetEnabled(false); }
};

} // namespace zt
