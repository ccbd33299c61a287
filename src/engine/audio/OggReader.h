#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace zt {

// Decodes a mono or stereo Ogg Vorbis file a piece at a time.
class OggReader {
public:
    // A missing or damaged file is a Content error.
    explicit OggReader(const std::string& file);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    double Length() const;

    void Seek(double seconds);
    // Fills the span with interleaved samples and returns how many there were: fewer only at the end.
    size_t Read(std::span<int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _channels = 0;
    int _sampleRate = 0;
};

} // namespace zt
