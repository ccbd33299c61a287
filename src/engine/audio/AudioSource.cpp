/*
 * Plays a clip through one optional voice and one-shots through a list of others. The setters just
 * store values; LateUpdate passes them to the voices each frame, so a change is heard from the
 * next update. A start time set while no voice exists is kept for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "base/Math.h"
#include "engine/Time.h"
#include "engine/assets/Fields.h"

namespace zt {

void AudioSource::Describe(Fields& fields) { FIELDS(_clip, _loop, _volume, _mute, _pitch); }

void AudioSource::SetClip(AudioClip clip) {
    StopClip();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) { _volume = Clamp01(volume); }

void AudioSource::SetPitch(float pitch) {
    if (!std::isnan(pitch)) _pitch = Clamp(pitch, 0, MAX_PITCH);
}

void AudioSource::Play() {
    // A paused clip still has its voice, so clearing the flag is enough to resume it. Playing a
    // clip that is already running starts it over.
    if (std::exchange(_isPaused, false) || !_clip || !IsActiveAndEnabled()) return;
    _voice.emplace(_clip, 1, std::exchange(_startTime, 0));
}

// Without a voice there is nothing to hold, and the flag stays false.
void AudioSource::Pause() { _isPaused = _voice.has_value(); }

void AudioSource::Stop() {
    StopClip();
    _oneShots.clear();
}

void AudioSource::SetPlaybackTime(float seconds) {
    // NaN fails the comparison and gives 0.
    const float position = seconds > 0 ? std::min(seconds, _clip.Length()) : 0;
    if (_voice) {
        _voice.emplace(_clip, 1, position);
    } else {
        _startTime = position;
    }
}

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
    if (!clip || !IsActiveAndEnabled()) return;
    if (_oneShots.size() >= MAX_ONE_SHOTS) _oneShots.erase(_oneShots.begin());
    _oneShots.emplace_back(clip, volume, 0);
}

void AudioSource::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const float gain = _mute ? 0 : _volume;
    if (_voice) {
        _voice->Advance(seconds, gain, _isPaused ? 0 : _pitch, _loop);
        // Also resets the start time, so that the next Play begins at 0.
        if (_voice->IsFinished()) StopClip();
    }
    for (Voice& oneShot : _oneShots) oneShot.Advance(seconds, gain, _pitch, false);
    std::erase_if(_oneShots, [](const Voice& oneShot) { return oneShot.IsFinished(); });
}

void AudioSource::StopClip() {
    _voice.reset();
    _isPaused = false;
    _startTime = 0;
}

} // namespace zt
