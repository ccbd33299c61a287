/*
 * Runs one row of the music list, which is either for sale, with buy and sample buttons, or
 * available, with a play button and a checkmark. Initialize sets the first state and subscribes to
 * the audio manager; from then on its events switch the play icon and turn a bought row into an
 * available one. The taps only call the audio manager and log what was picked.
 */
#include "game/hud/ui/MusicTrackListItem.h"

#include "game/core/Analytics.h"
#include "game/economy/GameManager.h"
#include "game/economy/RequirementType.h"
#include "game/hud/AudioManager.h"
#include "game/hud/TMPTags.h"
#include "game/hud/config/MusicTrackAsset.h"

namespace zt {

void MusicTrackListItem::Describe(Fields& fields) {
    FIELDS(_nameAndArtistLabel, _durationLabel, _costLabel, _buyButtonGO, _playButtonGO, _sampleButtonGO, _playSprite,
           _pauseSprite, _playButtonIconImage, _checkmarkToggle, _buyButton);
}

void MusicTrackListItem::Initialize(MusicTrackAsset* track, bool isAvailable, bool isActive) {
    _trackAsset = track;
    _isAvailable = isAvailable;
    // Smaller than the title, yet no smaller than the least legible size.
    _nameAndArtistLabel->SetText(track->TrackName + "\nBy <size=8>" + track->ArtistName);
    // A track of 125 seconds reads 02:05.
    _durationLabel->SetText(TimeSpan::FromSeconds(track->AudioClip.Length()).ToString("mm\\:ss"));
    if (!isAvailable) {
        _costLabel->SetText(TMPTags::GetCostString(track->Cost, RequirementType::Nobels));
        // Only a row still for sale depends on the balance, which decides whether its buy button
        // can be pressed.
        GameManager::Instance()->Nobels.ChangedWithoutVariables.Subscribe(this, &MusicTrackListItem::UpdateBuyState);
    }

    auto audio = AudioManager::Instance();
    audio->TrackPlayed.Subscribe(this, &MusicTrackListItem::ShowPlayFace);
    audio->SubscribeToMusicTrackChanges(track, this, [this] { OnTrackChanged(); });
    // A track may already be playing when the row is made, and no event would announce it.
    ShowPlayFace(audio->GetCurrentTrack());
    UpdateBuyState();
    _checkmarkToggle->SetIsOnWithoutNotify(isActive);
}

void MusicTrackListItem::ShowPlayFace(const MusicTrackAsset* playing) {
    // The sprite is also the row's record of playing or not: OnPlay reads it to choose between
    // starting and stopping.
    _playButtonIconImage->SetSprite(playing == _trackAsset ? _pauseSprite : _playSprite);
}

void MusicTrackListItem::UpdateBuyState() {
    _buyButtonGO->SetActive(!_isAvailable);
    _sampleButtonGO->SetActive(!_isAvailable);
    _playButtonGO->SetActive(_isAvailable);
    _checkmarkToggle->SetActive(_isAvailable);
    if (!_isAvailable)
        _buyButton->SetInteractable(
            GameManager::Instance()->IsPurchasePossible(RequirementType::Nobels, _trackAsset->Cost));
}

void MusicTrackListItem::OnTrackChanged() {
    // Any change reported for the track counts as it having become available. Balance changes
    // still arrive afterwards, but no longer touch the buy button.
    _isAvailable = true;
    _checkmarkToggle->SetIsOnWithoutNotify(true);
    UpdateBuyState();
}

void MusicTrackListItem::OnPlay() {
    if (_playButtonIconImage->GetSprite() == _playSprite) {
        AudioManager::Instance()->PlayMusicTrack(_trackAsset, false);
        Analytics::LogEvent("music_track_picked", "track_name", _trackAsset->TrackName);
    } else {
        AudioManager::Instance()->StopMusic();
        // No row's track is null, so this puts the play icon back.
        ShowPlayFace(nullptr);
    }
}

void MusicTrackListItem::OnPlaySample() {
    AudioManager::Instance()->PlayMusicTrack(_trackAsset, true);
    Analytics::LogEvent("music_track_sample", "track_name", _trackAsset->TrackName);
}

void MusicTrackListItem::OnBuy() {
    // A purchase that fails plays nothing; one that succeeds goes on as if play had been tapped.
    if (AudioManager::Instance()->AttemptBuyTrack(_trackAsset)) OnPlay();
}

void MusicTrackListItem::OnActivated() { AudioManager::Instance()->OnTrackActivated(_trackAsset); }

void MusicTrackListItem::OnDeactivated() { AudioManager::Instance()->OnTrackDeactivated(_trackAsset); }

} // namespace zt
