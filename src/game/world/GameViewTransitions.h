#pragma once

#include "game/core/Singleton.h"
#include "game/world/GameViewInterfaces.h"

namespace zt {

class CloudTransition;

// The flights between a location and the world map, behind a curtain of clouds.
class GameViewTransitions : public Singleton<GameViewTransitions> {
public:
    void Describe(Fields& fields) override;
    void Construct(Canvas* vfxCanvas, IGameViewCamera* camera, IGameViewDragController* dragController,
                   IGameViewZoom* zoom);
    // How far above the screen's centre the curtain hangs while a location is shown.
    void SetPlantCloudOffset(float offset) { _plantCloudOffset = offset; }

    Task<> OnLeavePlantViewAsync(float overSec);
    Task<> OnEnterOverworldViewAsync(float overSec);
    Task<> OnLeaveOverworldAsync();
    Task<> OnEnterLocationAsync(float overSec);

private:
    Prefab _cloudsGOPrefab;
    float _plantCloudOffset = 800;

    Ref<CloudTransition> _cloudTransition;
    Ref<IGameViewCamera> _gameViewCamera;
    Ref<IGameViewDragController> _dragController;
    Ref<IGameViewZoom> _zoom;
};

} // namespace zt
