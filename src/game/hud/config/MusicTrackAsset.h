#pragma once

#include "game/hud/config/AudioAsset.h"

namespace zt {

class PremiumUnlockableAsset;

class MusicTrackAsset : public AudioAsset {
public:
    void Describe(Fields& fields) override;

    std::string UID;
    std::string TrackName;
    std::string ArtistName;
    // The order of play and of the list.
    int Index = 0;
    bool IncludedInBeginning = false;
    // In Nobels.
    BigDouble Cost;
    zt::AudioClip Sample;
    // An included track that came with an update: it is switched on when an older save is converted.
    bool IsNewTrack = false;
    std::vector<Ref<PremiumUnlockableAsset>> UnlockingAssets;
};

} // namespace zt
