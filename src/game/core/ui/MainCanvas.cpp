/*
 * On Start, hands the effects canvas and the map canvas to the services that need them, together
 * with the one InteractionController they all share.
 */
#include "game/core/ui/MainCanvas.h"

#include "game/hud/ResourceCollectorManager.h"
#include "game/world/GameViewManager.h"
#include "game/world/GameViewTransitions.h"
#include "game/world/InteractionController.h"
#include "game/world/map/MapPopupsService.h"

namespace zt {

void MainCanvas::Describe(Fields& fields) { FIELDS(_hud, _vfxCanvas, _mapCanvas, _safeAreaTransform); }

void MainCanvas::Start() {
    Ref<InteractionController> controller = InteractionController::Instance();
    ResourceCollectorManager::Instance()->Construct(_vfxCanvas);
    // The same controller fills three parameters here, and takes the drags below.
    GameViewTransitions::Instance()->Construct(_vfxCanvas, controller, controller, controller);
    GameViewManager::Instance()->SetDragController(controller);
    MapPopupsService::Instance()->Construct(_mapCanvas, controller);
}

} // namespace zt
