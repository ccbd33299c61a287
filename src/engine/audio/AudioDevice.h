#pragma once

#include <memory>
#include <vector>

namespace zt {

// Where the sound of this run goes: to the speakers, into a recording, or (headless, or with no device) nowhere.
class AudioDevice {
public:
    static constexpr int RECORDING_RATE = 44100;

    AudioDevice();
    ~AudioDevice();

    static AudioDevice& Get();

    // False while sounds only keep time.
    bool IsOpen() const;
    // The volume of everything, from 0 to 1.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    // With EngineOptions::recordSound: the mono mix since the last call, or at least its last ten seconds.
    std::vector<float> TakeRecording();

    // Once a frame, after the sources have been updated.
    void Advance(double seconds);
    // Stops the speakers' mixing while the loop stands still, so that a minimised game uses no processor.
    void SetPaused(bool paused);

private:
    struct Output;

    std::unique_ptr<Output> _output;
    bool _records;
    float _listenerVolume = 1;
    double _samplesDue = 0;
    std::vector<float> _recording;
};

} // namespace zt
