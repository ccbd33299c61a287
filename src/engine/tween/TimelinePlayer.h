#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/ClipEventCalls.h"
#include "engine/tween/ParsedJson.h"
#include "engine/tween/PoseWriter.h"
#include "engine/tween/Tween.h"

namespace zt {

// Plays one clip on its object and descendants, and leaves them in the last pose.
class TimelinePlayer : public Component {
public:
    void Describe(Fields& fields) override;

    // From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playback.IsPlaying(); }

    // When the clip ends or is stopped.
    Event<TimelinePlayer*> Stopped;
    Event<std::string> EventReached;

private:
    void Start() override;
    void OnDisable() override { _playback.Kill(); }

    ParsedJson<AnimationClip> _clip;
    bool _playOnStart = false;
    PoseWriter _pose;
    ClipEventCalls _eventCalls;
    Tween _playback;
};

} // namespace zt
