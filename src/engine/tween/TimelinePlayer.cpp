/*
 * Plays a clip as one tween sequence: time runs evenly from 0 to the clip's length and each step
 * writes the pose, while the clip's events are inserted at their times. Playing again drops the
 * playback under way first.
 */
#include "engine/tween/TimelinePlayer.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace zt {

void TimelinePlayer::Describe(Fields& fields) {
    fields.Add("clip", _clip);
    fields.Add("playOnStart", _playOnStart);
    fields.Add("onStopped", Stopped);
}

void TimelinePlayer::Start() {
    if (_playOnStart) Play();
}

void TimelinePlayer::Play() {
    _playback.Kill();
    Sequence sequence = Tweens::NewSequence(this);
    _playback = sequence.OnComplete([this] { Stopped.Raise(this); });
    const AnimationClip* clip = _clip.Get();
    if (!clip) return;

    // The clip is bound once for each playback, and the steps reuse that binding.
    auto show = [this, clip, binding = _pose.Bind(GetObject(), *clip)](float time) {
        _pose.Write(*clip, binding, time);
    };
    sequence.Append(Tweens::Value(this, 0.f, clip->length, clip->length, show).SetEase(Ease::Linear));
    for (const auto& event : clip->events) {
        sequence.InsertCallback(event.time, [this, name = event.name] {
            // The calls that the event's name spells run before its listeners hear of it.
            _eventCalls.Call(GetObject(), name);
            EventReached.Raise(name);
        });
    }
    if (clip->loop) sequence.SetLoops(LOOP_FOREVER);
}

void TimelinePlayer::Stop() {
    // Stopping a player that isn't playing raises nothing.
    if (!IsPlaying()) return;
    _playback.Kill();
    Stopped.Raise(this);
}

} // namespace zt
