/*
 * Handles the selection of one location on the world map. The panel moves to the location, and a
 * popup shows either the milestone that locks it or an active entry whose button leads to
 * OnGoToLocation. That method hands the request to InteractionController and does not switch the
 * view itself.
 */
#include "game/world/MapArea.h"

#include "game/economy/config/LocationAsset.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"
#include "game/world/map/MapLocationPopupData.h"
#include "game/world/map/MapPopupsService.h"
#include "game/world/ui/OverworldLocationMenu.h"

namespace zt {

void MapArea::Describe(Fields& fields) { FIELDS(_mapAreaSO, _popupAnchor); }

void MapArea::OnGoToLocation() { InteractionController::Instance()->InvokeRequestMoveToLocation(_mapAreaSO); }

void MapArea::Select() {
    // A selection made during a switch is dropped, not kept for later.
    if (GameViewManager::Instance()->IsSwitchingView()) return;
    Scenes::FindComponent<OverworldLocationMenu>()->MoveToLocation(_mapAreaSO);
    Ref<MapPopupsService> popups = MapPopupsService::Instance();
    popups->StartRoutine(popups->ShowPopup(PopupData(), _popupAnchor));
}

std::shared_ptr<MapLocationPopupData> MapArea::PopupData() {
    for (const Ref<MilestonePrototype>& milestone : _mapAreaSO->RequiredMilestones) {
        bool isMet = MilestonesManager::Instance()->GetMilestoneProgress(milestone).Progress >= 1;
        // The first unmet reset milestone locks the popup and supplies the number shown. An unmet
        // milestone of another kind does not end the loop; if no reset milestone locks it, the
        // active popup appears and CanEnter decides about its button.
        if (!isMet && milestone->GoalType == MilestoneGoalType::ResetCount)
            return std::make_shared<MapLocationLockedData>(milestone->IntGoal);
    }
    Ref<GameViewManager> views = GameViewManager::Instance();
    bool hidesButton = _mapAreaSO->Equals(views->GetCurrentLocationAsset()) || !views->CanEnter(_mapAreaSO);
    // The callback holds a Ref to the area because the button is pressed after this method has
    // returned.
    return std::make_shared<MapLocationActiveData>(_mapAreaSO->Name, hidesButton,
                                                   [area = Ref(this)] { area->OnGoToLocation(); });
}

} // namespace zt
