#pragma once

#include <array>
#include <vector>

#include "engine/audio/OggReader.h"

namespace zt {

// Feeds one file to the open device, decoding only a little ahead of what is heard.
class AudioStream {
public:
    AudioStream(const std::string& file, double startSeconds);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Once a frame. Pitch 0 holds the sound where it is.
    void Update(float gain, float pitch, bool loop);

private:
    // About two seconds in all, which outlasts the longest frame.
    static constexpr int BUFFER_COUNT = 10;

    void Refill(bool loop);
    bool QueueBuffer(bool loop);

    OggReader _reader;
    unsigned _source = 0;
    std::array<unsigned, BUFFER_COUNT> _buffers{};
    std::vector<unsigned> _freeBuffers;
};

} // namespace zt
