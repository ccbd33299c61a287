/*
 * Picks, plays and unlocks the music. OnActiveLocationChanged starts the first track and a routine
 * that checks each frame whether the source has run out, then asks GetNextMusicTrack for a
 * successor. PlayMusicTrack puts a track on the source, and Update bends its speed to the power
 * ratio of the active location. Separate sets of UIDs record which tracks are available, purchased
 * and switched on; the rotation draws on the last alone. TakeInTracks must have filled the track
 * list before the rotation can find anything.
 */
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/core/Analytics.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MainCanvas.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/RequirementType.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/hud/AudioSavedProperties.h"
#include "game/hud/config/MusicTrackAsset.h"
#include "game/hud/ui/MusicPlayerMenu.h"
#include "game/saves/ES3Helper.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

void AudioManager::TakeInTracks() {
    _allMusicTracks = Assets::LoadByLabel<MusicTrackAsset>("MusicTracks");
    auto hasChosen = ES3Helper::TryGamePreferenceKeyExists(TrackPreferencesSavedProperties::Key);
    if (hasChosen.Exception)
        ZTLogger::LogNonFatalException("Non breaking: failed to check for preference key. ", *hasChosen.Exception);

    for (const Ref<MusicTrackAsset>& track : _allMusicTracks) {
        if (!track->IncludedInBeginning) {
            RegisterUnlockingAssets(track);
            continue;
        }
        _availableTracksUIDs.Add(track->UID);
        // Starting tracks are switched on here only while no choice is stored; otherwise one that
        // the player had switched off would count as on until the record is loaded.
        if (!hasChosen) _activeTracksUIDs.Add(track->UID);
    }
}

void AudioManager::RegisterUnlockingAssets(MusicTrackAsset* track) {
    for (const Ref<PremiumUnlockableAsset>& unlockable : track->UnlockingAssets) {
        auto& tracks = _premiumUnlockablesToTracks[unlockable->UID];
        tracks.emplace_back(track);
        // One subscription per unlockable is enough, since its handler goes through the whole
        // list. If two tracks name the same unlockable, the first makes the size 1 and subscribes,
        // the second makes it 2 and stops here.
        if (tracks.size() > 1) continue;
        PurchasedItemsManager::Instance()->SubscribeToPremiumUnlockable(unlockable->UID, this,
                                                                        &AudioManager::OnPremiumUnlockableChanged);
    }
}

void AudioManager::OnActiveLocationChanged(Location* location) {
    // A fresh location may have started its own track already; the rotation follows that too.
    if (!_rotation.IsRunning()) _rotation = StartRoutine(PlayNextWhenTrackEnds());
    // Moving between locations doesn't interrupt a track; the starting track matters only while
    // nothing has been played yet.
    if (_currentPlayedTrack) return;
    Ref<MusicTrackAsset> track = location->LocationAsset->LocationStartingMusicTrack;
    // A starting track that the player has switched off gives way to the rotation, which may be
    // empty too.
    if (!track || !IsTrackActive(track)) track = GetNextMusicTrack();
    if (track) PlayMusicTrack(track);
}

Task<> AudioManager::PlayNextWhenTrackEnds() {
    while (true) {
        // The wait comes first so that every pass, including the one that finds no track switched
        // on, gives the frame back.
        co_await NextFrame();
        if (_musicSource->IsPlaying()) continue;
        if (Ref<MusicTrackAsset> next = GetNextMusicTrack()) {
            Analytics::LogEvent("music_track_played", "track_name", next->TrackName);
            PlayMusicTrack(next);
        }
    }
}

Ref<MusicTrackAsset> AudioManager::GetNextMusicTrack() const {
    std::vector<Ref<MusicTrackAsset>> rotation = _allMusicTracks;
    std::erase_if(rotation, [this](const MusicTrackAsset* track) { return !IsTrackActive(track); });
    if (rotation.empty()) return nullptr;
    StableSortBy(rotation, [](const MusicTrackAsset* track) { return track->Index; });

    // With indices 1, 3 and 5 switched on, 3 is followed by 5, and 5 wraps round to 1. The
    // comparison is by index, so a current track beyond the last one also wraps, even if it has
    // been switched off.
    if (!_currentPlayedTrack || _currentPlayedTrack->Index >= rotation.back()->Index) return rotation.front();
    return rotation[IndexOf(rotation, _currentPlayedTrack) + 1];
}

void AudioManager::PlayMusicTrack(MusicTrackAsset* track, bool playSample) {
    _currentPlayedTrack = track;
    _musicSource->SetClip(playSample ? track->Sample : track->AudioClip);
    _musicSource->SetPlaybackTime(0);
    // The track starts at speed 0 and gets its real tempo from the next Update that has a location
    // and a usable ratio.
    _musicSource->SetPitch(0);
    ApplyMusicVolume();
    _isPaused = false;
    _musicSource->Play();
    TrackPlayed.Raise(track);
}

void AudioManager::StopMusic() {
    // The source is not stopped, only slowed to 0. The flag keeps Update from speeding it up again
    // in the next frame.
    _isPaused = true;
    _musicSource->SetPitch(0);
}

void AudioManager::Update() {
    Location* location = LocationsManager::Instance()->ActiveLocation;
    if (_isPaused || !location) return;
    float ratio = location->GetPowerRatio(false);
    // With the default bounds of 0 and 1, a ratio of 0.6 plays at 0.6 and a ratio of 1.4 at 1. A
    // ratio that is not a number leaves the last speed in place.
    if (!std::isnan(ratio)) _musicSource->SetPitch(std::max(m_minPitch, std::min(m_maxPitch, ratio)));
}

float AudioManager::Pitch() const { return _musicSource->Pitch(); }

void AudioManager::ApplyMusicVolume() {
    // A track volume of 0.8 with a player volume of 0.5 gives 0.4.
    _musicSource->SetVolume((_currentPlayedTrack ? _currentPlayedTrack->Volume : 1) * LastMusicVolume.Value());
}

void AudioManager::ChangeMusicVolume(float targetPercent, float duration) {
    if (!_currentPlayedTrack) return;
    // The running fade has to end first, or two of them would write the source's volume in turn.
    _volumeFade.Kill();
    _volumeFade = Tweens::Value(this, _musicSource->Volume(), _currentPlayedTrack->Volume * targetPercent, duration,
                                [this](float volume) { _musicSource->SetVolume(volume); });
}

bool AudioManager::IsTrackAvailable(const MusicTrackAsset* track) const {
    return track && _availableTracksUIDs.contains(track->UID);
}

bool AudioManager::IsTrackActive(const MusicTrackAsset* track) const {
    return track && _activeTracksUIDs.contains(track->UID);
}

void AudioManager::OnTrackActivated(const MusicTrackAsset* track) { _activeTracksUIDs.Add(track->UID); }

void AudioManager::OnTrackDeactivated(const MusicTrackAsset* track) { _activeTracksUIDs.erase(track->UID); }

void AudioManager::ActivateUnpurchasedTrack(const MusicTrackAsset* track) {
    // The UID goes into all three sets before the listeners are told, so that they find the track
    // owned and switched on.
    _purchasedTracksUIDs.Add(track->UID);
    _availableTracksUIDs.Add(track->UID);
    _activeTracksUIDs.Add(track->UID);
    NotifyTrackChanged(track);
}

bool AudioManager::AttemptBuyTrack(const MusicTrackAsset* track) {
    // Payment comes first; if it is refused, no set has changed. The purchase isn't written to
    // disk here but by the next SavePurchasedMusic.
    if (!GameManager::Instance()->AttemptPurchase(RequirementType::Nobels, track->Cost)) return false;
    ActivateUnpurchasedTrack(track);
    Analytics::LogEvent("music_track_purchased", "track_name", track->TrackName);
    return true;
}

// The grants behind these two are stored at once and never repeated, so the tracks cannot wait for the next save.
void AudioManager::UnlockRemainingTracks() {
    for (const Ref<MusicTrackAsset>& track : _allMusicTracks) {
        if (!IsTrackAvailable(track)) ActivateUnpurchasedTrack(track);
    }
    SavePurchasedMusic();
}

void AudioManager::OnPremiumUnlockableChanged(const PremiumUnlockableAsset* unlockable) {
    const auto* tracks = _premiumUnlockablesToTracks.Find(unlockable->UID);
    if (!tracks) return;
    for (const Ref<MusicTrackAsset>& track : *tracks) ActivateUnpurchasedTrack(track);
    SavePurchasedMusic();
    // The first unlocked track is played at once, but only if music has been started before.
    if (_currentPlayedTrack) PlayMusicTrack(tracks->front());
}

void AudioManager::UnlockNewFreeTracks() {
    for (const Ref<MusicTrackAsset>& track : _allMusicTracks) {
        // Players with a stored choice don't get new starting tracks from TakeInTracks, so these
        // are switched on here. They are free, hence not entered as purchased.
        if (!track->IsNewTrack || !track->IncludedInBeginning) continue;
        OnTrackActivated(track);
        NotifyTrackChanged(track);
    }
}

void AudioManager::SubscribeToMusicTrackChanges(const MusicTrackAsset* track, const Object* owner,
                                                std::function<void()> callback) {
    _musicTrackChangedSubscribers[track->UID].SubscribePlain(owner, std::move(callback));
}

void AudioManager::UnsubscribeFromMusicTrackChanges(const MusicTrackAsset* track, const Object* owner) {
    _musicTrackChangedSubscribers[track->UID].Unsubscribe(owner);
}

void AudioManager::NotifyTrackChanged(const MusicTrackAsset* track) {
    _musicTrackChangedSubscribers[track->UID].Raise(ListenerOrder::NewestFirst);
}

void AudioManager::OnRequestOpenMusicPlayerMenu() {
    // The menu is built at the first request and reused afterwards, so Construct runs once for
    // each instance.
    if (!_musicPlayerMenu) {
        Ref<GameObject> menu = MainCanvas::Instance()->InstantiateInSafeArea(_musicPlayerMenuPrefab);
        menu->SetName("--menu-MusicPlayer");
        _musicPlayerMenu = menu->GetComponent<MusicPlayerMenu>();
        _musicPlayerMenu->Construct(this);
    }
    _musicPlayerMenu->OpenMenu();
}

} // namespace zt
