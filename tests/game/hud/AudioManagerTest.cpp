/*
 * Runs the audio manager inside a booted game and checks it by its effects: which track is
 * current, how many one-shots a source has taken, what the side files hold and what the recorded
 * mix sounds like. Purchases and volumes go to files apart from the main save, so several tests
 * damage or delete one file and then look at the others. A second fixture builds on the first with
 * sound recording switched on and measures pitch from the samples.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "game/core/RewardType.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/hud/AudioSavedProperties.h"
#include "game/hud/config/MusicTrackAsset.h"
#include "game/hud/ui/MusicTrackListItem.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "support/GameTest.h"

namespace zt {

namespace {

class AudioManagerTest : public GameTest {
protected:
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static Ref<MusicTrackAsset> Track(const std::string& uid) { return Assets::Get<MusicTrackAsset>("music-" + uid); }
    static Ref<AudioSource> Source(const char* name) {
        return Audio().GetObject().Find(name)->GetComponent<AudioSource>();
    }
    // Reads the purchases from the file and not from the manager, so a test sees what was really
    // stored. The second argument is what a load without a stored value falls back on: an empty
    // set.
    static OrderedSet<std::string> StoredPurchases() {
        return ES3Helper::LoadPurchasedItems(PurchasedMusicSavedProperties::Key, PurchasedMusicSavedProperties{})
            .PurchasedTracksUIDs;
    }
    // Those that the player does not have from the start.
    static size_t PaidTrackCount() {
        return static_cast<size_t>(CountIf(
            Audio().GetAllTracks(), [](const Ref<MusicTrackAsset>& track) { return !track->IncludedInBeginning; }));
    }
    std::string PathOf(const std::string& file) const { return _folder + "/" + file; }

    // Keeps the folder as a string before the engine starts, so that paths can still be built
    // between StopEngine and Restart.
    void BeforeBoot() override { _folder = Application::DataFolder(); }

    std::string _folder;
};

// Adding to the set gives false for a file that is already in it, so two tags that share one sound
// fail here, as does a tag that no effect carries.
TEST_F(AudioManagerTest, EveryTagHasASoundOfItsOwnAndEveryTuneItsSample) {
    OrderedSet<std::string> files;
    for (AudioAssetTag tag : EnumValues<AudioAssetTag>()) {
        auto effects = Assets::LoadByLabel<AudioAsset>("SoundEffects");
        auto* effect = FindIf(effects, [&](const AudioAsset* asset) { return Contains(asset->Tags, tag); });
        ASSERT_TRUE(effect) << EnumName(tag);
        EXPECT_TRUE(files.Add((*effect)->AudioClip.File())) << EnumName(tag);
    }
    for (const auto& track : Audio().GetAllTracks()) {
        EXPECT_GE(track->AudioClip.Length(), 45) << track->UID;
        EXPECT_GT(track->Sample.Length(), 0) << track->UID;
    }
}

TEST_F(AudioManagerTest, OnlySomeRewardsHaveASound) {
    // Clears the source first, so that a sound left from the start of the game cannot spoil the
    // count of zero.
    Source("EffectsSource")->Stop();
    Audio().PlayAudioClipByRewardType(RewardType::PrestigePoints);
    EXPECT_EQ(Source("EffectsSource")->OneShotCount(), 0u);
    Audio().PlayAudioClipByRewardType(RewardType::PrestigeMultiplier);
    EXPECT_EQ(Source("EffectsSource")->OneShotCount(), 1u);
    // With neither a mute flag nor a volume there is nothing to set, and the call throws.
    EXPECT_THROW(Audio().SetVolumePreferences(VolumeControllerType::Music, {}, {}), Error);
}

TEST_F(AudioManagerTest, TheRotationFollowsTheIndexAndStartsOverAfterATrackOutsideIt) {
    // Plays a track and only asks which one would follow. Asking does not move on, so each call
    // stands for itself.
    auto after = [&](const char* uid) {
        Audio().PlayMusicTrack(Track(uid));
        return Audio().GetNextMusicTrack()->UID;
    };
    EXPECT_EQ(after("bubbling-beakers"), "lamplight-waltz");
    EXPECT_EQ(after("lamplight-waltz"), "crank-it-up");
    // Once deactivated, this track has no place in the rotation any more. Playing it all the same
    // leads to the first track, crank-it-up, where before it led to its neighbour lamplight-waltz.
    Audio().OnTrackDeactivated(Track("bubbling-beakers"));
    EXPECT_EQ(after("bubbling-beakers"), "crank-it-up");

    Audio().PlayMusicTrack(Track("solar-siesta"), true);
    // Leaves 0.2 seconds of the sample, so the one second run below would pass its end if the
    // music were still going.
    Source("MusicSource")->SetPlaybackTime(Track("solar-siesta")->Sample.Length() - 0.2f);
    Audio().StopMusic();
    RunSeconds(1);
    EXPECT_EQ(Audio().GetCurrentTrack(), Track("solar-siesta")) << "paused";

    // The same again without the stop: now the sample runs out, and as solar-siesta is outside the
    // rotation, the first track takes over.
    Audio().PlayMusicTrack(Track("solar-siesta"), true);
    Source("MusicSource")->SetPlaybackTime(Track("solar-siesta")->Sample.Length() - 0.2f);
    RunSeconds(1);
    EXPECT_EQ(Audio().GetCurrentTrack(), Track("crank-it-up"));
}

TEST_F(AudioManagerTest, ATrackRowPutsTheArtistOnASecondLineInSmallerType) {
    Audio().OnRequestOpenMusicPlayerMenu();
    RunFrames(2);
    auto rows = Scenes::FindComponents<MusicTrackListItem>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->GetObject().Find("Name")->GetComponent<Label>()->Text(),
              "Crank It Up\nBy <size=8>The Flywheel Five");
}

TEST_F(AudioManagerTest, PaidTracksAreStoredAtOnce) {
    auto unlockable = Track("tinsel-and-turbines")->UnlockingAssets.at(0);
    // Calls the handler directly in place of a real purchase. There is no Save before the check:
    // the handler itself has to write the file, and it also starts the new track.
    Audio().OnPremiumUnlockableChanged(unlockable);
    EXPECT_EQ(StoredPurchases(), (OrderedSet<std::string>{"tinsel-and-turbines"}));
    EXPECT_EQ(Audio().GetCurrentTrack(), Track("tinsel-and-turbines"));

    Audio().UnlockRemainingTracks();
    // The track bought above is among the paid ones and counts once, because the purchases are a
    // set.
    EXPECT_EQ(StoredPurchases().size(), PaidTrackCount());
}

TEST_F(AudioManagerTest, SideFilesOutliveTheMainSave) {
    Audio().UnlockRemainingTracks();
    Audio().SetVolumePreferences(VolumeControllerType::Music, true, 0.25f);
    Audio().Save();
    StopEngine();
    // Deleted only after the engine has stopped, so that no save from the running game can bring
    // the file back.
    Files::Delete(PathOf(SaveManager::MAIN_SAVE_FILENAME));
    Restart();
    // Saving straight after the restart proves that the side files were loaded first. Otherwise
    // this save would put the defaults over the stored purchases and volume.
    Audio().Save();

    EXPECT_EQ(StoredPurchases().size(), PaidTrackCount());
    EXPECT_TRUE(Audio().IsTrackAvailable(Track("solar-siesta")));
    // 0.25 has an exact binary form, so it can be compared without a tolerance after the trip
    // through the file.
    EXPECT_EQ(Audio().LastMusicVolume.Value(), 0.25f);
    EXPECT_TRUE(Source("MusicSource")->IsMuted());
}

TEST_F(AudioManagerTest, AnUnwritableItemsFileDoesNotStopTheMainSave) {
    ES3Helper::PurchasedItemsSettings().SaveRaw("{ damaged");
    // With the old file gone, its existence at the end can only come from this save.
    SaveManager::MainFile().Delete();
    EXPECT_TRUE(SaveManager::Instance()->Save(false));
    // Save returns before the writing is over, so the file is looked for only once the save has
    // ended.
    EXPECT_TRUE(RunUntil([] { return !SaveManager::Instance()->IsPreviousSaveRunning(); }));
    EXPECT_TRUE(SaveManager::MainFile().Exists());
}

TEST_F(AudioManagerTest, DamagedPreferencesFallBackToTheBackupAndThenGo) {
    SaveFile main = ES3Helper::GamePreferencesSettings();
    SaveFile backup = SaveFile::OnDisk(SaveManager::BACKUP_PREFERENCES_FILENAME);
    // The backup gets a volume of its own, 0.5, which shows below that the value came from there.
    // A backup that can be read also spares the player the message.
    backup.Save(AudioVolumePreferencesSavedProperties::Key,
                AudioVolumePreferencesSavedProperties{.LastSoundFXVolume = 0.5f});
    main.SaveRaw("{ damaged");
    Audio().Load();
    EXPECT_EQ(Audio().LastSoundFXVolume.Value(), 0.5f);
    EXPECT_FALSE(MessagePromptPopup::Instance()->IsOpen());

    // Both files are damaged this time, so nothing is left to fall back on: both are deleted and
    // the player is told.
    main.SaveRaw("{ damaged");
    backup.SaveRaw("{ damaged");
    Audio().Load();
    EXPECT_TRUE(WasLogged("deleted main preferences file: True, deleted backup preferences file: True"));
    EXPECT_TRUE(MessagePromptPopup::Instance()->IsOpen());
    EXPECT_FALSE(main.Exists());
}

TEST_F(AudioManagerTest, ADamagedItemsFileWithoutABackupIsDeleted) {
    ES3Helper::PurchasedItemsSettings().SaveRaw("{ damaged");
    // Makes sure that no backup from an earlier save can rescue the items.
    SaveFile::OnDisk(SaveManager::BACKUP_ITEMS_FILENAME).Delete();
    Audio().Load();
    EXPECT_FALSE(ES3Helper::PurchasedItemsSettings().Exists());
    EXPECT_TRUE(MessagePromptPopup::Instance()->IsOpen());
}

class HeardMusicTest : public AudioManagerTest {
protected:
    // Set in the constructor because googletest builds the fixture before it calls SetUp, where
    // the game starts.
    HeardMusicTest() { _options.recordSound = true; }

    // How often the mix crosses zero while that much of the tune goes by, in each second of listening.
    double CrossingsPerSecond(float powerRatio, double tuneSeconds) {
        Location& location = *LocationsManager::Instance()->ActiveLocation;
        Audio().PlayMusicTrack(Track("crank-it-up"));
        // Throws away what was recorded before the tune began.
        AudioDevice::Get().TakeRecording();
        double start = Time::Elapsed();
        RunUntil([&] {
            // Set anew at each check, because load and power change while the game runs and the
            // ratio has to hold for the whole stretch.
            location.CurrentPower = location.RuntimeLoad() * powerRatio;
            return Source("MusicSource")->PlaybackTime() >= tuneSeconds;
        });
        std::vector<float> samples = AudioDevice::Get().TakeRecording();
        int crossings = 0;
        // A crossing is a pair of neighbours of which just one is below zero. A sample of exactly
        // zero counts as positive.
        for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        return crossings / (Time::Elapsed() - start);
    }
};

TEST_F(HeardMusicTest, ThePitchFollowsThePower) {
    // Leaves the music alone in the mix, as the crossings of other sounds would be counted too.
    Audio().SetVolumePreferences(VolumeControllerType::SoundFX, true, {});
    // While the load is zero, each ratio of it is zero power, and the cases could not be told
    // apart.
    ASSERT_TRUE(RunUntil([] { return LocationsManager::Instance()->ActiveLocation->RuntimeLoad().Total() > 0; }));
    double full = CrossingsPerSecond(1, 3);
    // Rules out a silent recording, which would also make the divisions below meaningless.
    ASSERT_GT(full, 100);
    EXPECT_NEAR(CrossingsPerSecond(0.8f, 3) / full, 0.8, 0.06);
    // Five times the power needed sounds like just enough: a surplus does not raise the pitch.
    EXPECT_NEAR(CrossingsPerSecond(5, 3) / full, 1, 0.06);
}

} // namespace

} // namespace zt
