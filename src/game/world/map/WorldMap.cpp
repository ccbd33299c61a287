/*
 * Builds the sea and its islands when the move to the overworld starts, and destroys them when the
 * move to a location has finished, so that they are there throughout both transitions.
 */
#include "game/world/map/WorldMap.h"

#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/world/GameViewManager.h"
#include "game/world/MapArea.h"

namespace zt {

void WorldMap::Describe(Fields& fields) { FIELDS(_seaPrefab); }

void WorldMap::Start() {
    GetObject().SetPosition(MapArea::GlobalMapOffset);
    Ref<GameViewManager> views = GameViewManager::Instance();
    views->TransitionOverworldStarted.Subscribe(this, &WorldMap::Show);
    views->TransitionLocationFinished.Subscribe(this, [this] {
        if (_sea) _sea->Destroy();
    });
}

void WorldMap::Show() {
    // Keeps a sea that is still there, as a second would double the islands. Nothing resets _sea
    // after Destroy, so this relies on a Ref to a destroyed object testing false.
    if (_sea) return;
    _sea = _seaPrefab.Instantiate(&GetObject());
    for (const Ref<LocationAsset>& location : LocationsManager::Instance()->GetAllActiveLocationAssets()) {
        // A location without a visuals prefab gets no island.
        if (location->VisualsPrefab)
            location->VisualsPrefab.Instantiate(_sea)->SetLocalPosition(location->PositionOnMap);
    }
}

} // namespace zt
