/*
 * Plays sound effects and keeps the player's volume and mute choices for music and effects. At
 * start the effect assets are grouped by tag; a request by tag, upgrade or reward type then ends
 * in PlayAudioAsset, which sets the final volume. Mute choices reach the audio sources through
 * change events, so setting the stored value is enough.
 */
#include "game/hud/AudioManager.h"

#include "base/Random.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Analytics.h"
#include "game/core/RewardType.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/config/MusicTrackAsset.h"

namespace zt {

void AudioManager::Describe(Fields& fields) {
    FIELDS(_soundFXSource, _musicSource, _musicPlayerMenuPrefab, m_minPitch, m_maxPitch);
}

void AudioManager::Awake() {
    Singleton::Awake();
    LastMusicVolume.Changed.Subscribe(this, &AudioManager::ApplyMusicVolume);
    IsMusicHardMuted.Changed.Subscribe(this, [this](bool muted) { _musicSource->SetMuted(muted); });
    IsSoundFXHardMuted.Changed.Subscribe(this, [this](bool muted) { _soundFXSource->SetMuted(muted); });
    // One subscription to the event shared by all buttons gives each its click sound, unless the
    // button is marked silent.
    Button::AnyClicked.Subscribe(this, [this](Button* button) {
        if (!button->IsSilent()) PlayAudioClipByTag(AudioAssetTag::ButtonClick);
    });
}

void AudioManager::Start() {
    TakeInEffects();
    TakeInTracks();
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &AudioManager::OnActiveLocationChanged);
}

void AudioManager::TakeInEffects() {
    for (const Ref<AudioAsset>& asset : Assets::LoadByLabel<AudioAsset>("SoundEffects")) {
        // An asset with several tags joins several lists, and assets that share a tag become
        // alternatives for it.
        for (AudioAssetTag tag : asset->Tags) _audioAssetByTag[tag].push_back(asset);
    }
}

void AudioManager::PlayAudioClipByTag(AudioAssetTag tag, std::optional<float> volume) {
    // A tag without assets plays nothing. A list is created only when an asset is pushed into it,
    // so one that is found has something to pick.
    if (const auto* assets = _audioAssetByTag.Find(tag)) PlayAudioAsset(Chance().Pick(*assets), volume);
}

// The given volume replaces the asset's own but is still scaled by the player's setting. With an
// asset volume of 0.8 and a setting of 0.5 the clip plays at 0.4; passing 1 plays it at 0.5. A
// null asset is ignored.
void AudioManager::PlayAudioAsset(const AudioAsset* asset, std::optional<float> volume) {
    if (asset)
        _soundFXSource->PlayOneShot(asset->AudioClip, volume.value_or(asset->Volume) * LastSoundFXVolume.Value());
}

void AudioManager::PlayAudioClipByUpgrade(const IUpgrade* upgrade, std::optional<float> volume) {
    // An upgrade without sounds of its own falls back to the shared Pizzicato tag.
    if (upgrade->AudioAssets().empty()) return PlayAudioClipByTag(AudioAssetTag::Pizzicato, volume);
    PlayAudioAsset(Chance().Pick(upgrade->AudioAssets()), volume);
}

void AudioManager::PlayAudioClipByRewardType(RewardType type, std::optional<float> volume) {
    switch (type) {
    case RewardType::Money: return PlayAudioClipByTag(AudioAssetTag::CashRegister, volume);
    case RewardType::Vials: return PlayAudioClipByTag(AudioAssetTag::ResearchAward, volume);
    case RewardType::PrestigeMultiplier: return PlayAudioClipByTag(AudioAssetTag::Fireworks, volume);
    case RewardType::Nobels: return PlayAudioClipByTag(AudioAssetTag::NobelsWin, volume);
    // Other reward types have no sound, which is not an error.
    default: return;
    }
}

// Silences everything at the listener and leaves the stored volumes and hard mutes alone, so
// UnMute brings back the earlier mix.
void AudioManager::Mute() {
    AudioDevice::Get().SetListenerVolume(0);
    // Nothing may be playing, in which case the event goes out without a track name.
    if (_currentPlayedTrack) {
        Analytics::LogEvent("mute", "currently_played_track", _currentPlayedTrack->TrackName);
    } else {
        Analytics::LogEvent("mute");
    }
}

void AudioManager::UnMute() {
    AudioDevice::Get().SetListenerVolume(1);
    Analytics::LogEvent("unmute");
}

AudioManager::AudioPreferences AudioManager::GetAudioPreferences(VolumeControllerType controllerType) const {
    switch (controllerType) {
    case VolumeControllerType::Music: return {IsMusicHardMuted.Value(), LastMusicVolume.Value()};
    case VolumeControllerType::SoundFX: return {IsSoundFXHardMuted.Value(), LastSoundFXVolume.Value()};
    }
    // Reached only by a value outside the two cases, since both return.
    throw Error(ErrorKind::InvalidOperation,
                "ControllerType is not of expected type. Controller Type: " + EnumName(controllerType));
}

void AudioManager::SetVolumePreferences(VolumeControllerType controllerType, std::optional<bool> isHardMute,
                                        std::optional<float> lastVolume) {
    // A call must change at least one of the two; an absent one keeps its stored value.
    if (!isHardMute && !lastVolume)
        throw Error(ErrorKind::InvalidOperation, "isHardMute and lastVolume cannot be both null");
    bool isMusic = controllerType == VolumeControllerType::Music;
    // Unlike the getter, an unknown controller type is ignored here instead of throwing.
    if (!isMusic && controllerType != VolumeControllerType::SoundFX) return;
    // The conditional picks the stored value itself, not a copy, so Set acts on the member and its
    // subscribers.
    if (isHardMute) (isMusic ? IsMusicHardMuted : IsSoundFXHardMuted).Set(*isHardMute);
    if (lastVolume) (isMusic ? LastMusicVolume : LastSoundFXVolume).Set(*lastVolume);
}

} // namespace zt
