/*
 * Shows map popups one after another, each held at its target's position while the camera moves.
 * The run-time type of the data selects a prefab, and the popup made from it is kept in a pool
 * under that type's name for the next request. Construct has to run before ShowPopup, since it
 * fills the prefab table and sets the canvas that new popups are placed under.
 */
#include "game/world/map/MapPopupsService.h"

#include "engine/assets/TypeRegistry.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"
#include "game/world/map/PopupMapLocation.h"

namespace zt {

void MapPopupsService::Describe(Fields& fields) { FIELDS(_islandInfoPopupActivePrefab, _islandInfoPopupLockedPrefab); }

void MapPopupsService::Construct(Canvas* mapCanvas, IGameViewCamera* gameViewCamera) {
    MapCanvas = mapCanvas;
    if (mapCanvas && !mapCanvas->IsOverlay()) {
        Log::Warning(
            "<color=red>Tracking world space objecrts only work with Canvas RenderMode.ScreenSpaceOverlay</color>");
    }
    // The keys must come from the same ClassName call that ShowPopup uses. A new kind of data
    // needs an entry here, or PopupFor throws.
    _prefabs = {{ClassName(typeid(MapLocationActiveData)), _islandInfoPopupActivePrefab},
                {ClassName(typeid(MapLocationLockedData)), _islandInfoPopupLockedPrefab}};
    GameViewManager::Instance()->TransitionLocationStarted.Subscribe(this, &MapPopupsService::OnLeavingOverworldView);
    InteractionController::Instance()->PanDragCompleted.Subscribe(this, &MapPopupsService::OnPanDragCompleted);
    _gameViewCamera = gameViewCamera;
    _gameViewCamera->CameraPosChanged.Subscribe(this, &MapPopupsService::OnCameraPosUpdate);
    // An open popup would otherwise stay where it stood while a pan carries its island away.
    _gameViewCamera->CameraPanned.Subscribe(this, &MapPopupsService::OnCameraPosUpdate);
}

Task<> MapPopupsService::ShowPopup(std::shared_ptr<const MapLocationPopupData> data, Ref<GameObject> target) {
    // A request that arrives while the current popup is animating is dropped, not queued.
    if (_current && (_current->IsAnimating() || _current->Target == target)) co_return;
    if (_current && _current->IsOpen()) {
        int clears = _clears;
        co_await _current->AnimateCloseAsync();
        // A travel that began meanwhile emptied the pool: a popup shown now would outlive the map it points into.
        if (clears != _clears) co_return;
    }

    const MapLocationPopupData& shown = *data;
    _current = PopupFor(ClassName(typeid(shown)));
    _current->SetTarget(target);
    // Places the popup before it opens, because a camera at rest sends no event that would do it.
    OnCameraPosUpdate();
    _current->UpdateData(shown);
    co_await _current->AnimateOpenAsync();
}

Ref<PopupMapLocation> MapPopupsService::PopupFor(const std::string& dataType) {
    if (Ref<PopupMapLocation> pooled = _popups.GetOr(dataType, nullptr)) return pooled;
    if (!_prefabs.contains(dataType)) throw Error("No Prefab was found for type: " + dataType);
    auto popup = _prefabs.at(dataType).Instantiate<PopupMapLocation>(&MapCanvas->GetObject());
    popup->GetObject().SetName("--popup-" + dataType);
    return _popups[dataType] = popup;
}

void MapPopupsService::HideAllPopups(bool clearPool) {
    if (!clearPool) return;
    // Tells a ShowPopup that is still waiting for its closing animation that the pool was emptied
    // in the meantime.
    ++_clears;
    for (const auto& [dataType, popup] : _popups) popup->Destroy();
    _popups.clear();
    _current = nullptr;
}

void MapPopupsService::OnCameraPosUpdate() {
    if (_current && _current->Target) _current->SetByWorldPos(_current->Target->Position());
}

void MapPopupsService::OnPanDragCompleted() {
    if (_current) StartRoutine(_current->AnimateCloseAsync());
}

} // namespace zt
