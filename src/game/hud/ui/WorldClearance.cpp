/*
 * Moves a piece of the HUD aside while it would cover buttons, boards or labels of the plant, and
 * back once its own place is free. In each LateUpdate, Avoided collects the screen rectangles to
 * keep clear of, Meets tests the piece against them as if it stood at home, and StepTo starts a
 * move when the answer changes. A goal list item can be collapsed instead, if only its expanded
 * part is in the way. The free functions give the rectangles of the world's buttons without
 * needing a piece.
 */
#include "game/hud/ui/WorldClearance.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/ui/ZoneUpgradeHint.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerSourceElement.h"
#include "game/progression/ui/HUDMilestoneListItem.h"
#include "game/world/GameViewManager.h"

namespace zt {
namespace {

constexpr float STEP_SECONDS = 0.2f;
// Between the piece and a button, so that they do not touch.
constexpr float GAP = 12;

bool Overlaps(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

// The board that holds a floor's button: its price, and what it buys.
Rect BoardOf(const Button& button) {
    const GameObject& object = button.GetObject();
    // A button without a parent stands for its own board.
    return ScreenRectOf(object.RawParent() ? *object.RawParent() : object);
}

Ref<Location> PlantInView() {
    Ref<GameViewManager> views = GameViewManager::Instance();
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    // Outside the plant view, or before the location is bound, there is no plant to read, and the
    // callers then add no rectangles.
    if (!views || views->CurrentLocalView() != LocalView::Plant || !location || !location->IsBound()) return {};
    return location;
}

// The pictures and texts that the piece draws, wherever it stands at the moment.
std::optional<Rect> DrawnBounds(const GameObject& object) {
    std::optional<Rect> bounds;
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        // Disabled, fully transparent and hidden graphics would otherwise widen the bounds with
        // space where nothing is seen.
        if (!graphic->IsEnabled() || graphic->Alpha() <= 0 || !Canvas::Shows(graphic->GetObject())) continue;
        Rect rect = ScreenRectOf(graphic->GetObject());
        if (rect.IsEmpty()) continue;
        // The bounds grow to enclose both rectangles: one from 10 to 50 and one from 40 to 90 give
        // 10 to 90.
        bounds =
            !bounds ? rect
                    : Rect::Between({std::min(bounds->x, rect.x), std::min(bounds->y, rect.y)},
                                    {std::max(bounds->Max().x, rect.Max().x), std::max(bounds->Max().y, rect.Max().y)});
    }
    return bounds;
}

} // namespace

std::vector<Rect> TurbineBoardsOnScreen() {
    std::vector<Rect> boards;
    Ref<Location> location = PlantInView();
    if (!location) return boards;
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

std::vector<Rect> WorldButtonsOnScreen() {
    std::vector<Rect> buttons = TurbineBoardsOnScreen();
    Ref<Location> location = PlantInView();
    Ref<ConsumerManager> city = location ? location->PowerPlant->ConsumerManager : Ref<ConsumerManager>();
    // Without a city or its town map, the boards of the floors are the whole result.
    if (!city || !city->TownMap) return buttons;
    const TownMap& town = *city->TownMap;
    for (int id = 0; id < town.ZoneCount(); ++id) {
        Ref<BuildingZone> zone = town.GetZoneByIndex(id);
        const ZoneUpgradeHint* hint = zone ? zone->GetObject().GetComponent<ZoneUpgradeHint>() : nullptr;
        // Only zones whose hint shows a control at the moment add a rectangle.
        if (const GameObject* shown = hint ? hint->ShownControl() : nullptr) buttons.push_back(ScreenRectOf(*shown));
    }
    return buttons;
}

// Taken before the first step aside, since Meets and StepTo both measure from it.
void WorldClearance::Start() { _home = GetObject().AnchoredPosition(); }

std::vector<Rect> WorldClearance::Avoided() {
    std::vector<Rect> avoided = WorldButtonsOnScreen();
    Ref<Location> location = PlantInView();
    if (!location) return avoided;
    // What each floor's generator makes, read beside its board.
    for (const Ref<PowerSourceElement>& turbine : location->PowerPlant->ActiveTurbines) {
        Ref<Label> power = turbine ? turbine->GetPowerLabel() : Ref<Label>();
        if (power && Canvas::Shows(power->GetObject())) avoided.push_back(ScreenRectOf(power->GetObject()));
    }
    if (_clearOf.empty()) return avoided;
    // The named parts are looked up once for each plant. On a change of plant the old ones are
    // dropped, so that none of them is tested for the new one.
    if (location->PowerPlant != _plantOf) {
        _plantOf = location->PowerPlant;
        _parts.clear();
        for (std::string_view name : Split(_clearOf, " ")) {
            if (Ref<GameObject> part = name.empty() ? Ref<GameObject>() : location->PowerPlant->GetObject().Find(name))
                _parts.push_back(part);
        }
    }
    for (const Ref<GameObject>& part : _parts) {
        // The parts are remembered but not their visibility or place, which are read afresh each
        // time.
        if (part && Canvas::Shows(*part)) avoided.push_back(ScreenRectOf(*part));
    }
    return avoided;
}

// Judged from the piece's own place, wherever it stands at the moment, so that stepping aside changes nothing.
bool WorldClearance::Meets(const std::vector<Rect>& avoided, const Rect& shown) const {
    Vec2 away = GetObject().AnchoredPosition() - _home;
    // Undoes the current step and adds the gap on each side. With a home at 100 and the piece now
    // at 300, a picture at 320 that is 50 wide is tested from 108 to 182. Testing the moved place
    // instead would find it free and send the piece back and forth.
    Rect home{shown.x - away.x - GAP, shown.y - away.y - GAP, shown.width + 2 * GAP, shown.height + 2 * GAP};
    return AnyOf(avoided, [&home](const Rect& button) { return Overlaps(home, button); });
}

void WorldClearance::LateUpdate() {
    HUDMilestoneListItem* goal =
        _shutsItsGoal ? GetObject().GetComponentInChildren<HUDMilestoneListItem>().Get() : nullptr;
    // With a goal, the badge alone decides whether to step aside. With nothing drawn there is no
    // rectangle, and the piece goes home.
    std::optional<Rect> shown = goal ? ScreenRectOf(goal->Badge()) : DrawnBounds(GetObject());
    bool aside = false;
    if (shown) {
        std::vector<Rect> avoided = Avoided();
        aside = Meets(avoided, *shown);
        // Reached when the badge itself is clear, so collapsing the item is enough and the piece
        // need not move.
        if (!aside && goal && goal->IsExpanded() && Meets(avoided, ScreenRectOf(GetObject()))) goal->Collapse();
    }
    // Starting a move only on a change lets a running one finish instead of beginning again in
    // each frame.
    if (aside != _isAside) StepTo(aside);
}

void WorldClearance::StepTo(bool aside) {
    _isAside = aside;
    // Ends a move still under way, which would otherwise pull the piece towards the other place at
    // the same time.
    _step.Kill();
    _step = Tweens::Move(GetObject(), aside ? _home + _offset : _home, STEP_SECONDS);
}

} // namespace zt
