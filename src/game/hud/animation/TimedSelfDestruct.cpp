/*
 * Destroys its object after an unscaled wait, dividing by 1000.0 so that 1500 milliseconds stay
 * 1.5 seconds.
 */
#include "game/hud/animation/TimedSelfDestruct.h"

#include "game/hud/animation/AnimationUtils.h"

namespace zt {

void TimedSelfDestruct::Start() {
    StartRoutine(
        AnimationUtils::WaitAndDo(UnscaledSeconds(MilisecondsToDestroy / 1000.0), [this] { GetObject().Destroy(); }));
}

} // namespace zt
