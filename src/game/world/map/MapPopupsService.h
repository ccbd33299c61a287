#pragma once

#include "game/core/Singleton.h"

namespace zt {

class IGameViewCamera;
class PopupMapLocation;
struct MapLocationPopupData;

// Shows one popup at a time over an object of the world map, and keeps it there as the camera moves.
class MapPopupsService : public Singleton<MapPopupsService> {
public:
    void Describe(Fields& fields) override;

    void Construct(Canvas* mapCanvas, IGameViewCamera* gameViewCamera);
    // Done when it has faded in. Ignored during a fade, and for the target of the current popup.
    Task<> ShowPopup(std::shared_ptr<const MapLocationPopupData> data, Ref<GameObject> target);
    void HideAllPopups(bool clearPool);

    Ref<Canvas> MapCanvas;

private:
    Ref<PopupMapLocation> PopupFor(const std::string& dataType);
    void OnCameraPosUpdate();
    void OnPanDragCompleted();
    void OnLeavingOverworldView() { HideAllPopups(true); }

    Prefab _islandInfoPopupActivePrefab;
    Prefab _islandInfoPopupLockedPrefab;
    Ref<IGameViewCamera> _gameViewCamera;
    Ref<PopupMapLocation> _current;
    // By the name of the data's type.
    OrderedMap<std::string, Prefab> _prefabs;
    OrderedMap<std::string, Ref<PopupMapLocation>> _popups;
    int _clears = 0;
};

} // namespace zt
