#pragma once

#include "game/hud/AudioManager.h"

namespace zt {

// Lets an event of a template play a sound.
class SoundFXTrigger : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(AudioAssetTag); }

    void Play() { AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag); }

    zt::AudioAssetTag AudioAssetTag = zt::AudioAssetTag::ButtonClick;
};

} // namespace zt
