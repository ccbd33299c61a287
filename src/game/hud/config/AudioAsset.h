/*
 * An audio clip with its tags and volume, which starts at 0.5, kept as an asset and extended by
 * the music tracks.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "game/hud/AudioAssetTag.h"

namespace zt {

class AudioAsset : public Asset {
public:
    void Describe(Fields& fields) override { FIELDS(AudioClip, Tags, Volume); }

    zt::AudioClip AudioClip;
    std::vector<AudioAssetTag> Tags;
    float Volume = 0.5f;
};

} // namespace zt
