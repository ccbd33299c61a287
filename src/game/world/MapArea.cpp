#include "game/world/MapArea.h"

#include "game/economy/config/LocationAsset.h"
#include "game/world/InteractionController.h"

namespace zt {

void MapArea::Describe(Fields& fields) { FIELDS(_mapAreaSO); }

void MapArea::OnGoToLocation() { InteractionController::Instance()->InvokeRequestMoveToLocation(_mapAreaSO); }

} // namespace zt
