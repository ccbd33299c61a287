#pragma once

#include "engine/Prelude.h"

namespace zt {

// The audio service's records. The first two are in the preferences file, the last in the items file.

struct TrackPreferencesSavedProperties {
    static constexpr char Key[] = "ActiveMusicTracks";
    void Describe(Fields& fields) { FIELDS(ActiveTrackssUIDs); }

    OrderedSet<std::string> ActiveTrackssUIDs;
};

struct AudioVolumePreferencesSavedProperties {
    static constexpr char Key[] = "AudioVolumePreferences";
    void Describe(Fields& fields) { FIELDS(LastMusicVolume, LastSoundFXVolume, IsMusicHardMuted, IsSoundFXHardMuted); }

    float LastMusicVolume = 1;
    float LastSoundFXVolume = 1;
    bool IsMusicHardMuted = false;
    bool IsSoundFXHardMuted = false;
};

struct PurchasedMusicSavedProperties {
    static constexpr char Key[] = "PurchasedMusic";
    void Describe(Fields& fields) { FIELDS(PurchasedTracksUIDs); }

    OrderedSet<std::string> PurchasedTracksUIDs;
};

} // namespace zt
