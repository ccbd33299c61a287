/*
 * Lists the fields of a music track after those of its audio base, which would otherwise be left
 * out.
 */
#include "game/hud/config/MusicTrackAsset.h"

#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

void MusicTrackAsset::Describe(Fields& fields) {
    AudioAsset::Describe(fields);
    FIELDS(UID, TrackName, ArtistName, Index, IncludedInBeginning, Cost, Sample, IsNewTrack, UnlockingAssets);
}

} // namespace zt
