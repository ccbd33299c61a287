#include "game/hud/ui/BoardClearance.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycast.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerSourceElement.h"
#include "game/world/GameViewManager.h"

namespace zt {
namespace {

constexpr float STEP_SECONDS = 0.2f;
// Between the column and a board, so that they do not touch.
constexpr float GAP = 12;

bool Overlaps(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

// The board that holds a floor's button: its price, and what it buys.
Rect BoardOf(const Button& button) {
    const GameObject& object = button.GetObject();
    return ScreenRectOf(object.RawParent() ? *object.RawParent() : object);
}

} // namespace

std::vector<Rect> TurbineBoardsOnScreen() {
    std::vector<Rect> boards;
    Ref<GameViewManager> views = GameViewManager::Instance();
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    if (!views || views->CurrentLocalView() != LocalView::Plant || !location || !location->IsBound()) return boards;
    auto add = [&boards](const Ref<Button>& button) {
        if (button && Canvas::Shows(button->GetObject())) boards.push_back(BoardOf(*button));
    };
    for (const Ref<PowerSourceElement>& turbine : location->PowerPlant->ActiveTurbines) {
        if (turbine) add(turbine->GetBuyButton());
    }
    for (const Ref<LockedTurbine>& floor : location->PowerPlant->LockedTurbines) {
        if (floor) add(floor->BuyButton());
    }
    return boards;
}

void BoardClearance::Start() { _home = GetObject().AnchoredPosition(); }

// Judged from the column's own place, wherever it stands at the moment, so that stepping aside changes nothing.
void BoardClearance::LateUpdate() {
    Rect shown = ScreenRectOf(GetObject());
    Vec2 away = GetObject().AnchoredPosition() - _home;
    Rect home{shown.x - away.x, shown.y - away.y, shown.width, shown.height};
    Rect column{home.x - GAP, home.y - GAP, home.width + 2 * GAP, home.height + 2 * GAP};
    bool aside = AnyOf(TurbineBoardsOnScreen(), [&column](const Rect& board) { return Overlaps(column, board); });
    if (aside != _isAside) StepTo(aside);
}

void BoardClearance::StepTo(bool aside) {
    _isAside = aside;
    _step.Kill();
    _step = Tweens::Move(GetObject(), aside ? _home + _offset : _home, STEP_SECONDS);
}

} // namespace zt
