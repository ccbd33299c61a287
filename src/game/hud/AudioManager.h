#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Observable.h"
#include "game/core/Singleton.h"
#include "game/hud/AudioAssetTag.h"

namespace zt {

class AudioAsset;
class AudioSource;
class IUpgrade;
class Location;
class MusicPlayerMenu;
class MusicTrackAsset;
class PremiumUnlockableAsset;
enum class RewardType;

ZT_ENUM(VolumeControllerType, Music = 0, SoundFX);

// Plays the sound effects and the music, whose speed follows the plant, and knows which tracks the player owns.
class AudioManager : public Singleton<AudioManager> {
public:
    struct AudioPreferences {
        bool IsHardMuted;
        float LastVolume;
    };

    void Describe(Fields& fields) override;

    // Effects. Without a volume they play at the asset's own.
    void PlayAudioClipByTag(AudioAssetTag tag, std::optional<float> volume = {});
    void PlayAudioAsset(const AudioAsset* asset, std::optional<float> volume = {});
    void PlayAudioClipByUpgrade(const IUpgrade* upgrade, std::optional<float> volume = {});
    void PlayAudioClipByRewardType(RewardType type, std::optional<float> volume = {});

    // Music
    void PlayMusicTrack(MusicTrackAsset* track, bool playSample = false);
    // Holds the track where it is, until the next PlayMusicTrack.
    void StopMusic();
    // None while no track is switched on.
    Ref<MusicTrackAsset> GetNextMusicTrack() const;
    Ref<MusicTrackAsset> GetCurrentTrack() const { return _currentPlayedTrack; }
    // 1 is the normal tempo.
    float Pitch() const;
    // Fades to a share of the track's own volume.
    void ChangeMusicVolume(float targetPercent, float duration);
    void Mute();
    void UnMute();

    // Tracks
    const std::vector<Ref<MusicTrackAsset>>& GetAllTracks() const { return _allMusicTracks; }
    bool IsTrackAvailable(const MusicTrackAsset* track) const;
    bool IsTrackActive(const MusicTrackAsset* track) const;
    void OnTrackActivated(const MusicTrackAsset* track);
    void OnTrackDeactivated(const MusicTrackAsset* track);
    bool AttemptBuyTrack(const MusicTrackAsset* track);
    void UnlockRemainingTracks();
    void UnlockNewFreeTracks();
    void OnPremiumUnlockableChanged(const PremiumUnlockableAsset* unlockable);
    // The callback runs when the track becomes owned or is switched on for the player.
    void SubscribeToMusicTrackChanges(const MusicTrackAsset* track, const Object* owner,
                                      std::function<void()> callback);
    void UnsubscribeFromMusicTrackChanges(const MusicTrackAsset* track, const Object* owner);
    void OnRequestOpenMusicPlayerMenu();

    AudioPreferences GetAudioPreferences(VolumeControllerType controllerType) const;
    void SetVolumePreferences(VolumeControllerType controllerType, std::optional<bool> isHardMute,
                              std::optional<float> lastVolume);

    // The records in the side files. Neither throws for a damaged file. Load belongs to a fresh start too.
    void Save();
    void Load();
    bool TryLoadPurchasedMusicItems();
    bool TryLoadGamePreferences();

    Observable<float> LastMusicVolume{1};
    Observable<float> LastSoundFXVolume{1};
    Observable<bool> IsMusicHardMuted;
    Observable<bool> IsSoundFXHardMuted;
    Event<MusicTrackAsset*> TrackPlayed;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void TakeInEffects();
    void TakeInTracks();
    void RegisterUnlockingAssets(MusicTrackAsset* track);
    void OnActiveLocationChanged(Location* location);
    Task<> PlayNextWhenTrackEnds();
    void ApplyMusicVolume();
    void ActivateUnpurchasedTrack(const MusicTrackAsset* track);
    void NotifyTrackChanged(const MusicTrackAsset* track);

    void RecoverItemsFile();
    void RecoverPreferencesFile();
    void SavePreferences();
    void SavePurchasedMusic();

    Ref<AudioSource> _soundFXSource;
    Ref<AudioSource> _musicSource;
    Prefab _musicPlayerMenuPrefab;
    float m_minPitch = 0;
    float m_maxPitch = 1;

    Ref<MusicPlayerMenu> _musicPlayerMenu;
    OrderedMap<AudioAssetTag, std::vector<Ref<AudioAsset>>> _audioAssetByTag;
    std::vector<Ref<MusicTrackAsset>> _allMusicTracks;
    OrderedSet<std::string> _availableTracksUIDs;
    OrderedSet<std::string> _purchasedTracksUIDs;
    OrderedSet<std::string> _activeTracksUIDs;
    OrderedMap<std::string, Event<>> _musicTrackChangedSubscribers;
    OrderedMap<std::string, std::vector<Ref<MusicTrackAsset>>> _premiumUnlockablesToTracks;
    Ref<MusicTrackAsset> _currentPlayedTrack;
    bool _isPaused = false;
    bool _hasLoaded = false;
    Routine _rotation;
    Tween _volumeFade;
};

} // namespace zt
