/*
 * Forwards the stop signal of the timeline player that Awake finds and Start subscribes to, and
 * plays that timeline from a routine once a delay has passed.
 */
#include "game/hud/animation/PlayableDirectorHelper.h"

#include "engine/tween/TimelinePlayer.h"
#include "game/hud/animation/AnimationUtils.h"

namespace zt {

void PlayableDirectorHelper::Awake() { m_playableDirector = GetComponent<TimelinePlayer>(); }

void PlayableDirectorHelper::Start() {
    m_playableDirector->Stopped.Subscribe(this, [this] { DirectorStopped.Raise(); });
}

void PlayableDirectorHelper::PlayWithDelay(float delay) {
    StartRoutine(AnimationUtils::WaitAndDo(Seconds(delay), [this] { m_playableDirector->Play(); }));
}

} // namespace zt
