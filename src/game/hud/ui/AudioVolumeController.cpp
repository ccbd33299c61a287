/*
 * Keeps the slider, the toggle and the mute icon in step with the stored preferences of one kind
 * of sound. The handlers write to the audio manager first and then call UpdateState, which reads
 * everything back, so the controls hold no state of their own.
 */
#include "game/hud/ui/AudioVolumeController.h"

#include "game/core/ServicesBootstrapper.h"

namespace zt {

void AudioVolumeController::Start() { StartRoutine(Initialize()); }

Task<> AudioVolumeController::Initialize() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    UpdateState();
    _iconToggle->TurnedOn.Subscribe(this, &AudioVolumeController::OnOn);
    _iconToggle->TurnedOff.Subscribe(this, &AudioVolumeController::OnOff);
    _volumeSlider->ValueChanged.Subscribe(this, &AudioVolumeController::OnSliderChanged);
    _volumeSlider->Released.Subscribe(this, &AudioVolumeController::OnSliderUp);
    _iconButton->Clicked.Subscribe(this, &AudioVolumeController::OnToggleClick);
}

void AudioVolumeController::UpdateState() {
    auto [muted, volume] = AudioManager::Instance()->GetAudioPreferences(_controllerType);
    bool isOff = muted || volume == 0;
    _muteIcon->SetActive(isOff);
    // Set without notifying: muting moves the slider to 0, and a notification would reach
    // OnSliderChanged, which clears the mute and stores 0 as the volume.
    _volumeSlider->SetValueWithoutNotify(isOff ? 0 : volume);
    _iconToggle->SetIsOnWithoutNotify(!muted);
}

void AudioVolumeController::OnToggleClick() {
    // Goes by the mute alone, so a click at volume 0 without a mute switches the mute on.
    AudioManager::Instance()->GetAudioPreferences(_controllerType).IsHardMuted ? OnOn() : OnOff();
}

void AudioVolumeController::OnOn() {
    AudioManager::Instance()->SetVolumePreferences(_controllerType, false, {});
    OnSliderUp();
    UpdateState();
}

void AudioVolumeController::OnOff() {
    AudioManager::Instance()->SetVolumePreferences(_controllerType, true, {});
    UpdateState();
}

void AudioVolumeController::OnSliderChanged(float volume) {
    // Moving the slider also lifts a mute.
    AudioManager::Instance()->SetVolumePreferences(_controllerType, false, volume);
    UpdateState();
}

void AudioVolumeController::OnSliderUp() {
    // Only effects need a sample.
    if (_controllerType == VolumeControllerType::SoundFX)
        AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::MayorHello);
}

} // namespace zt
