/*
 * Builds the track list from the audio manager's tracks, giving each row its availability and
 * active state.
 */
#include "game/hud/ui/MusicPlayerMenu.h"

#include "game/hud/AudioManager.h"
#include "game/hud/config/MusicTrackAsset.h"
#include "game/hud/ui/MusicTrackListItem.h"

namespace zt {

void MusicPlayerMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_trackListTransform, _trackListItemPrefab);
}

void MusicPlayerMenu::Construct(AudioManager* audioManager) {
    std::vector<Ref<MusicTrackAsset>> tracks = audioManager->GetAllTracks();
    // Being stable, the sort keeps tracks with the same Index in the order they came.
    StableSortBy(tracks, [](const MusicTrackAsset* track) { return track->Index; });
    for (const Ref<MusicTrackAsset>& track : tracks) {
        // Rows are only added, so a second call would list each track twice.
        auto row = _trackListItemPrefab.Instantiate<MusicTrackListItem>(_trackListTransform);
        row->GetObject().SetName(track->UID);
        row->Initialize(track, audioManager->IsTrackAvailable(track), audioManager->IsTrackActive(track));
    }
}

} // namespace zt
