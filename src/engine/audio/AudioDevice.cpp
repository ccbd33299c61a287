/*
 * Opens the sound output that the engine's options ask for and keeps its volume, pausing and
 * recording. When recording, a loopback device renders only as Advance asks for samples, so the
 * sound follows the time passed in and not the real clock. Without an output the object still
 * works: the volume is remembered and the other calls do nothing.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/Math.h"
#include "engine/Engine.h"
#include "engine/PerRun.h"

namespace zt {
namespace {

constexpr ptrdiff_t SAMPLES_KEPT = ptrdiff_t{10} * AudioDevice::RECORDING_RATE;
// Pairs of name and value, ended by 0. Mono floats must match the buffer that Advance renders
// into.
constexpr ALCint RECORDING_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_MONO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       AudioDevice::RECORDING_RATE,
                                       0};
// Nothing in the game has a direction, so headphones need no spatial filter. Nor does anything send to an effect,
// and each send costs every one of the context's voices its filters: about a megabyte in all.
constexpr ALCint SPEAKER_FORMAT[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};

} // namespace

struct AudioDevice::Output {
    Output(ALCdevice* opened, const ALCint* format)
        : device(opened), context(opened ? alcCreateContext(opened, format) : nullptr) {
        alcMakeContextCurrent(context);
    }
    Output(const Output&) = delete;
    ~Output() {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

AudioDevice::AudioDevice() : _records(Engine::Current().Options().recordSound) {
    if (_records) {
        _output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), RECORDING_FORMAT);
    } else if (!Engine::Current().Options().headless) {
        _output = std::make_unique<Output>(alcOpenDevice(nullptr), SPEAKER_FORMAT);
    }
}

// Defined here, where Output is a complete type, as unique_ptr needs that to delete it.
AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Get() { return PerRun<AudioDevice>(); }

bool AudioDevice::IsOpen() const { return _output && _output->context; }

void AudioDevice::SetListenerVolume(float volume) {
    _listenerVolume = Clamp01(volume);
    if (IsOpen()) alListenerf(AL_GAIN, _listenerVolume);
}

void AudioDevice::SetPaused(bool paused) {
    // A recording is mixed frame by frame anyway.
    if (_records || !IsOpen()) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_output->device);
}

std::vector<float> AudioDevice::TakeRecording() { return std::exchange(_recording, {}); }

void AudioDevice::Advance(double seconds) {
    if (!_records || !IsOpen()) return;

    // The fraction is carried over so that rounding never adds up to drift. A frame of 1/64 s is
    // due 689.0625 samples: 689 are rendered and 0.0625 waits for the next frame.
    _samplesDue += seconds * RECORDING_RATE;
    const int count = FloorToInt(_samplesDue);
    _samplesDue -= count;

    // Trimming starts beyond 882000 samples and leaves the newest 441000, so the costly move to
    // the front happens about once in ten seconds rather than every frame.
    if (std::ssize(_recording) > 2 * SAMPLES_KEPT)
        _recording.erase(_recording.begin(), _recording.end() - SAMPLES_KEPT);
    const size_t start = _recording.size();
    _recording.resize(start + count);
    // With a count of 0 there is no element at `start` to point to.
    if (count > 0) alcRenderSamplesSOFT(_output->device, &_recording[start], count);
}

} // namespace zt
