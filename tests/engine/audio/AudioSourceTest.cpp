/*
 * Checks AudioSource in two ways. Without a device, the tests read the playback time and state
 * while frames run. With recording switched on, Listen measures the loudness and frequency of the
 * mixed samples, which shows what is really heard. Both fixtures share a speaker object and the
 * clip "tone", and set their options in constructors, before SetUp starts the engine.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using testing::HasSubstr;

// The fixture "tone" is three seconds of 440 Hz, longer than a stream's buffers.
class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { _options.extraAssetFolders = {"tests/engine/audio/fixtures"}; }

    void SetUp() override {
        // The options have to be complete by now, including recordSound from the derived fixture's
        // constructor.
        StartEngine();
        _tone = AudioClip::FromText("tone");
        _source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        _source->SetClip(_tone);
    }

    AudioClip _tone;
    Ref<AudioSource> _source;
};

class RecordedAudioTest : public AudioSourceTest {
protected:
    struct Heard {
        double level;
        double hertz;
    };

    RecordedAudioTest() { _options.recordSound = true; }

    Heard Listen(double seconds = 0.25) {
        RunFrames(3); // the mixer eases into changes
        // Throws away the sound recorded so far, so that only the new stretch is measured.
        AudioDevice::Get().TakeRecording();
        RunSeconds(seconds);
        const std::vector<float> samples = AudioDevice::Get().TakeRecording();
        double energy = 0, cycles = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            // Each rise through zero is one cycle: 440 Hz gives 110 in a quarter of a second. One
            // crossing more or less shifts the result by 4 Hz, hence the tolerance of 8 in the
            // short measurements.
            cycles += samples[i - 1] < 0 && samples[i] >= 0;
        }
        // The level is the root mean square. With no samples it is NaN, which fails the
        // comparisons instead of passing for silence.
        return {std::sqrt(energy / static_cast<double>(samples.size())), cycles / seconds};
    }
};

constexpr double SILENCE = 1e-3;

TEST_F(AudioSourceTest, KeepsTimeByPitchWithoutADevice) {
    ASSERT_FALSE(AudioDevice::Get().IsOpen());
    // Stopping game time must not stop the sound.
    Time::SetScale(0);
    _source->Play();
    RunSeconds(1);
    EXPECT_NEAR(_source->PlaybackTime(), 1, 0.02);

    _source->SetPitch(0.5f);
    // NaN is ignored and 0.5 stays in force, so the next second adds half a second.
    _source->SetPitch(std::numeric_limits<float>::quiet_NaN());
    RunSeconds(1);
    EXPECT_NEAR(_source->PlaybackTime(), 1.5, 0.02);

    _source->SetPitch(0);
    RunSeconds(10);
    // A pitch of zero holds the place without ending playback.
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_NEAR(_source->PlaybackTime(), 1.5, 0.02);

    _source->SetPitch(std::numeric_limits<float>::infinity());
    EXPECT_EQ(_source->Pitch(), AudioSource::MAX_PITCH);
    // Half of the three seconds is left, so ending within 0.6 s takes a pitch of at least 2.5.
    RunSeconds(0.6);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, PausesResumesSeeksAndRestarts) {
    _source->SetPlaybackTime(2);
    _source->Play();
    _source->Pause();
    RunSeconds(5);
    EXPECT_FALSE(_source->IsPlaying());

    // After a pause, Play goes on from 2; called while already playing, as below, it starts again
    // from 0.
    _source->Play();
    RunSeconds(0.5);
    EXPECT_NEAR(_source->PlaybackTime(), 2.5, 0.02);

    _source->Play();
    EXPECT_EQ(_source->PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, OneShotsAreBoundedAndEndByThemselves) {
    for (int i = 0; i < 100; ++i) _source->PlayOneShot(_tone);
    EXPECT_EQ(_source->OneShotCount(), AudioSource::MAX_ONE_SHOTS);
    // One-shots do not count as playing the source's own clip.
    EXPECT_FALSE(_source->IsPlaying());
    RunSeconds(3.1);
    EXPECT_EQ(_source->OneShotCount(), 0u);
}

TEST_F(AudioSourceTest, AMissingOrDamagedClipIsAnErrorThatNamesIt) {
    EXPECT_THAT(ErrorOf([] { AudioClip::FromText("absent"); }), HasSubstr("audio/absent.ogg"));
    EXPECT_THAT(ErrorOf([] { AudioClip::FromText("damaged"); }), HasSubstr("audio/damaged.ogg"));
    EXPECT_FALSE(AudioClip::FromText(""));
}

TEST_F(AudioSourceTest, EveryTuneIsLongEnoughAndHasASample) {
    const auto scores = Assets::ListFiles("audio/scores/music", ".abc");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(scores.empty());
    for (const std::string& score : scores) {
        // Cuts the folder and the extension off, so a score x.abc becomes the clip music/x.
        const size_t start = score.rfind('/') + 1;
        const std::string tune = "music/" + score.substr(start, score.rfind('.') - start);
        EXPECT_GE(AudioClip::FromText(tune).Length(), 45) << tune;
        EXPECT_GT(AudioClip::FromText(tune + "-sample").Length(), 0) << tune;
    }
}

TEST_F(RecordedAudioTest, PitchIsHeardAndZeroHolds) {
    _source->SetPitch(0);
    _source->Play();
    EXPECT_LT(Listen().level, SILENCE);
    _source->SetPitch(1);
    EXPECT_NEAR(Listen().hertz, 440, 8);
    _source->SetPitch(0);
    // Five seconds is longer than the clip, so the sound must have been held for the next check to
    // hear it.
    EXPECT_LT(Listen(5).level, SILENCE);
    _source->SetPitch(0.5f);
    EXPECT_NEAR(Listen().hertz, 220, 8);
}

TEST_F(RecordedAudioTest, VolumesMultiplyAndMutesSilence) {
    _source->Play();
    const double full = Listen().level;
    ASSERT_GT(full, 0.05);
    _source->SetVolume(0.5f);
    AudioDevice::Get().SetListenerVolume(0.5f);
    // Half of a half leaves a quarter of the full level.
    EXPECT_NEAR(Listen().level / full, 0.25, 0.02);
    _source->SetMuted(true);
    EXPECT_LT(Listen().level, SILENCE);
}

TEST_F(RecordedAudioTest, OneShotsOverlapAndStopWithTheirObject) {
    _source->PlayOneShot(_tone);
    const double one = Listen().level;
    // Stop ends the one-shot as well, or it would add to the level measured next.
    _source->Stop();
    _source->PlayOneShot(_tone);
    _source->PlayOneShot(_tone, 0.5f);
    // The two start together and are in phase, so their levels add up: 1 + 0.5.
    EXPECT_NEAR(Listen().level / one, 1.5, 0.05);
    _source->GetObject().Destroy();
    EXPECT_LT(Listen().level, SILENCE);
}

TEST_F(RecordedAudioTest, ALoopHasNoGapAndEndsWhenReleased) {
    _source->SetLoop(true);
    _source->Play();
    // 6.5 s crosses the end of the clip twice. Three seconds hold 1320 whole cycles, so a join
    // without a gap leaves the count undisturbed.
    EXPECT_NEAR(Listen(6.5).hertz, 440, 1);
    _source->SetLoop(false);
    // About 6.55 s have played, which is 0.55 s into the third pass; the remaining 2.45 s run out
    // within this time.
    RunSeconds(2.5);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_LT(Listen().level, SILENCE);
}

TEST_F(RecordedAudioTest, AStreamThatRanDryGoesOn) {
    _source->SetLoop(true);
    _source->Play();
    RunFrames();
    // The device plays on for 5 s with no frame to refill the stream, which empties its buffers.
    AudioDevice::Get().Advance(5);
    EXPECT_NEAR(Listen().hertz, 440, 8);
}

} // namespace
} // namespace zt
