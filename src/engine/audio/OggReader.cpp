/*
 * Opens an Ogg Vorbis file with stb_vorbis and keeps the channel count and rate by which the other
 * methods convert between seconds, frames and samples.
 */
#include "engine/audio/OggReader.h"

#include <fmt/format.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "base/Error.h"
#include "base/Math.h"

namespace zt {

OggReader::OggReader(const std::string& file)
    : _decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!_decoder) throw Error(ErrorKind::Content, fmt::format("The sound {} is missing or is not Ogg Vorbis", file));
    const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
    // A file with more than two channels is still read as stereo; Read passes this count to the
    // decoder.
    _channels = std::min(info.channels, 2);
    _sampleRate = static_cast<int>(info.sample_rate);
}

double OggReader::Length() const {
    return static_cast<double>(stb_vorbis_stream_length_in_samples(_decoder.get())) / _sampleRate;
}

void OggReader::Seek(double seconds) {
    if (seconds > 0) {
        // Half a second at 44100 Hz is frame 22050.
        stb_vorbis_seek(_decoder.get(), Saturate<unsigned>(seconds * _sampleRate));
    } else {
        stb_vorbis_seek_start(_decoder.get());
    }
}

size_t OggReader::Read(std::span<int16_t> samples) {
    const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), _channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    // The decoder counts frames, callers count samples: 100 stereo frames are 200.
    return static_cast<size_t>(frames) * _channels;
}

} // namespace zt
