#pragma once

#include "engine/Prelude.h"

namespace zt {

class TimelinePlayer;

// Plays its object's timeline after a delay, and tells the scene when that stops.
class PlayableDirectorHelper : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(DirectorStopped); }

    void PlayWithDelay(float delay);

    Event<> DirectorStopped;

private:
    void Awake() override;
    void Start() override;

    Ref<TimelinePlayer> m_playableDirector;
};

} // namespace zt
