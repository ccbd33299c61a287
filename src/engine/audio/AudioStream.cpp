/*
 * Streams an Ogg file to an OpenAL source through a small set of buffers that are used again and
 * again. Each Update takes back the played buffers, refills some from the reader, and then starts
 * or pauses the source. It must be called often enough that the queue does not run dry; if it
 * does, the source is rewound and started again with the new data.
 */
#include "engine/audio/AudioStream.h"

#include <AL/al.h>

namespace zt {
namespace {

constexpr size_t FRAMES_PER_BUFFER = 8192;
// Spreads the decoding over frames, so that starting a sound causes no hitch.
constexpr int REFILLS_PER_UPDATE = 3;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

AudioStream::AudioStream(const std::string& file, double startSeconds) : _reader(file) {
    _reader.Seek(startSeconds);
    alGenSources(1, &_source);
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    _freeBuffers.assign(_buffers.begin(), _buffers.end());
}

AudioStream::~AudioStream() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(BUFFER_COUNT, _buffers.data());
}

void AudioStream::Update(float gain, float pitch, bool loop) {
    // A source that ran dry counts every buffer as played, even those queued later, until it is rewound.
    const ALint state = SourceValue(_source, AL_SOURCE_STATE);
    for (ALint played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
    }
    if (state == AL_STOPPED) alSourceRewind(_source);
    Refill(loop);

    alSourcef(_source, AL_GAIN, gain);
    if (pitch > 0) {
        alSourcef(_source, AL_PITCH, pitch);
        // The state was read before the rewind, so a source that ran dry is started again here, as
        // are new and paused ones. Fewer free buffers than the total means that something is
        // queued.
        if (state != AL_PLAYING && _freeBuffers.size() < BUFFER_COUNT) alSourcePlay(_source);
    } else if (state == AL_PLAYING) {
        alSourcePause(_source);
    }
}

void AudioStream::Refill(bool loop) {
    for (int refills = 0; refills < REFILLS_PER_UPDATE && !_freeBuffers.empty(); ++refills) {
        if (!QueueBuffer(loop)) return;
    }
}

bool AudioStream::QueueBuffer(bool loop) {
    // Room for stereo, 16384 samples; a mono file uses the first 8192.
    std::array<int16_t, 2 * FRAMES_PER_BUFFER> storage;
    const std::span samples(storage.data(), FRAMES_PER_BUFFER * _reader.Channels());
    size_t count = _reader.Read(samples);
    // At the end of a loop, reading goes on from the start. It is tried just once, so a file
    // without samples cannot loop here forever.
    if (count == 0 && loop) {
        _reader.Seek(0);
        count = _reader.Read(samples);
    }
    if (count == 0) return false;

    // A buffer is taken only now that there is data for it, so at the end of the file it stays
    // free.
    const ALuint buffer = _freeBuffers.back();
    _freeBuffers.pop_back();
    alBufferData(buffer, _reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), _reader.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

} // namespace zt
