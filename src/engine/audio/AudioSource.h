#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace zt {

// Plays one clip, and any number of one-shots over it, in unscaled time. Disabling it stops them all.
class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 3;
    // Beyond this many, a new one-shot takes the place of the oldest.
    static constexpr size_t MAX_ONE_SHOTS = 16;

    void Describe(Fields& fields) override;

    AudioClip Clip() const { return _clip; }
    // Stops the clip that was playing.
    void SetClip(AudioClip clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // From 0 to 1. Volume, mute and pitch apply to the one-shots too.
    void SetVolume(float volume);
    bool IsMuted() const { return _mute; }
    void SetMuted(bool muted) { _mute = muted; }
    float Pitch() const { return _pitch; }
    // The playback speed. At 0 the sound is held but still counts as playing; NaN changes nothing.
    void SetPitch(float pitch);

    // Starts the clip from its beginning, or from the time set while it was stopped; resumes it when paused.
    void Play();
    void Pause();
    // Ends the clip and the one-shots.
    void Stop();
    // Of the clip; one-shots do not count.
    bool IsPlaying() const { return _voice && !_isPaused; }
    // The position in the clip, in seconds.
    float PlaybackTime() const { return _voice ? _voice->Position() : _startTime; }
    void SetPlaybackTime(float seconds);

    void PlayOneShot(AudioClip clip, float volume = 1);
    size_t OneShotCount() const { return _oneShots.size(); }

private:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void StopClip();

    AudioClip _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    float _pitch = 1;

    bool _isPaused = false;
    float _startTime = 0;
    std::optional<Voice> _voice;
    std::vector<Voice> _oneShots;
};

} // namespace zt
