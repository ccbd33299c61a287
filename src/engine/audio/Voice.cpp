#include "engine/audio/Voice.h"

#include "base/Math.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"

namespace zt {

Voice::Voice(AudioClip clip, float volume, float startSeconds) : _clip(clip), _volume(volume), _position(startSeconds) {
    if (AudioDevice::Get().IsOpen()) _stream = std::make_unique<AudioStream>(clip.File(), startSeconds);
}

Voice::Voice(Voice&&) noexcept = default;
Voice& Voice::operator=(Voice&&) noexcept = default;
Voice::~Voice() = default;

void Voice::Advance(float seconds, float gain, float pitch, bool loop) {
    // The first frame's time passed before the sound began; counting it would cut a short sound off.
    if (_hasStarted) _position += static_cast<double>(seconds) * pitch;
    _hasStarted = true;

    const double length = _clip.Length();
    if (loop && length > 0) _position = std::fmod(_position, length);
    _isFinished = _position >= length;
    if (_stream) _stream->Update(Clamp01(gain * _volume), pitch, loop);
}

} // namespace zt
