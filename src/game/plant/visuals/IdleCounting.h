#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Animator.h"

namespace zt {

// These count a character's idle rounds in the animator's "IdleCount", so that now and then it can do something else.

class AnimationEventsManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(m_animator); }
    void OnIdleAnimationEnd();

private:
    Ref<Animator> m_animator;
};

class DoroziIdleState : public AnimatorBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

class DoroziIdleDrinkingState : public AnimatorBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

} // namespace zt
