#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace zt {

class AudioStream;

// One playing of a clip. Its position follows the engine's time, so the game behaves alike with and without a device.
class Voice {
public:
    Voice(AudioClip clip, float volume, float startSeconds);
    Voice(Voice&&) noexcept;
    Voice& operator=(Voice&&) noexcept;
    ~Voice();

    float Position() const { return static_cast<float>(_position); }
    bool IsFinished() const { return _isFinished; }

    // Plays for one frame of that length. The gain scales the voice's own volume.
    void Advance(float seconds, float gain, float pitch, bool loop);

private:
    AudioClip _clip;
    float _volume;
    double _position;
    bool _hasStarted = false;
    bool _isFinished = false;
    std::unique_ptr<AudioStream> _stream;
};

} // namespace zt
