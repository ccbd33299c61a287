#pragma once

#include "game/hud/AudioManager.h"

namespace zt {

// The mute switch and the slider of the music or of the effects.
class AudioVolumeController : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_controllerType, _muteIcon, _volumeSlider, _iconToggle, _iconButton);
    }

    void UpdateState();
    void OnToggleClick();
    void OnOn();
    void OnOff();
    void OnSliderChanged(float volume);
    // Lets the player hear the effects' new level.
    void OnSliderUp();

private:
    void Start() override;
    Task<> Initialize();

    VolumeControllerType _controllerType = VolumeControllerType::Music;
    Ref<GameObject> _muteIcon;
    Ref<Slider> _volumeSlider;
    // On while the sound is.
    Ref<Toggle> _iconToggle;
    Ref<Button> _iconButton;
};

} // namespace zt
