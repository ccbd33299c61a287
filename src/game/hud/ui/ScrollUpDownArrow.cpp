/*
 * Runs a button that scrolls the plant view to its top or to its first turbine, whichever way its
 * arrow points. Initialize waits for the views before it subscribes to anything, then sets the
 * first visibility itself. The arrow turns after each click, and also when the last constructed
 * building comes into view or leaves it.
 */
#include "game/hud/ui/ScrollUpDownArrow.h"

#include "game/city/ConsumerManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerPlant.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"

namespace zt {

void ScrollUpDownArrow::Start() { StartRoutine(Initialize()); }

Task<> ScrollUpDownArrow::Initialize() {
    auto views = GameViewManager::Instance();
    co_await views->Initialized;
    _button->Clicked.Subscribe(this, &ScrollUpDownArrow::OnClick);
    // With the newest building in view the arrow points down, back to the turbines; otherwise it
    // points up.
    InteractionController::Instance()->LastConstructedBuildingVisibilityChanged.Subscribe(
        this, [this](bool visible) { PointUp(!visible); });
    views->LocalTransitionStarted.Subscribe(this, &ScrollUpDownArrow::UpdateVisibility);
    views->TransitionLocationFinished.Subscribe(this, [this, views] { UpdateVisibility(views->CurrentLocalView()); });
    UpdateVisibility(views->CurrentLocalView());
}

void ScrollUpDownArrow::UpdateVisibility(LocalView view) {
    const Location* location = LocationsManager::Instance()->ActiveLocation;
    // The location is checked before its plant is read, since none may be active.
    _button->SetActive(view == LocalView::Plant && location &&
                       location->PowerPlant->ConsumerManager->IsDynamicConsumerLayout());
}

void ScrollUpDownArrow::Scroll() {
    auto camera = InteractionController::Instance();
    _isArrowUp ? camera->ScrollToTop() : camera->ScrollToFirstTurbine();
    PointUp(!_isArrowUp);
}

void ScrollUpDownArrow::PointUp(bool up) {
    _isArrowUp = up;
    _image->SetSprite(up ? _upArrow : _downArrow);
}

} // namespace zt
