/*
 * Adds one to the animator's count at the end of an idle animation or on entering the idle state,
 * and returns it to zero on entering the drinking state.
 */
#include "game/plant/visuals/IdleCounting.h"

namespace zt {

namespace {

constexpr char IDLE_COUNT[] = "IdleCount";

void CountIdleRound(Animator& animator) { animator.SetInteger(IDLE_COUNT, animator.GetInteger(IDLE_COUNT) + 1); }

} // namespace

void AnimationEventsManager::OnIdleAnimationEnd() { CountIdleRound(*m_animator); }

void DoroziIdleState::OnStateEnter(Animator& animator) { CountIdleRound(animator); }

void DoroziIdleDrinkingState::OnStateEnter(Animator& animator) { animator.SetInteger(IDLE_COUNT, 0); }

} // namespace zt
