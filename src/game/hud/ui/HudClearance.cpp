#include "game/hud/ui/HudClearance.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/hud/ui/GameHUDController.h"
#include "game/hud/ui/WorldClearance.h"

namespace zt {
namespace {

// Between a card and the parts of the HUD above it and beside it.
constexpr float GAP = 12;

// Also not faded out, as the plant's part of the HUD is on the world map.
bool IsSeen(const GameObject& object) {
    if (!Canvas::Shows(object)) return false;
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        const CanvasGroup* group = above->GetComponent<CanvasGroup>();
        if (group && group->Alpha() < 0.5f) return false;
    }
    return true;
}

Rect Union(const Rect& one, const Rect& other) {
    return Rect::Between({std::min(one.x, other.x), std::min(one.y, other.y)},
                         {std::max(one.Max().x, other.Max().x), std::max(one.Max().y, other.Max().y)});
}

// What shows of an object: its pictures and texts on the screen, not those slid away from it.
std::optional<Rect> ShownBounds(const GameObject& object) {
    if (!IsSeen(object)) return {};
    std::optional<Rect> bounds;
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsEnabled() || graphic->Alpha() <= 0 || !IsSeen(graphic->GetObject())) continue;
        Rect rect = graphic->GetObject().WorldRect();
        if (rect.Intersection(Screen::BOUNDS).IsEmpty()) continue;
        bounds = bounds ? Union(*bounds, rect) : rect;
    }
    return bounds;
}

} // namespace

bool HudClearance::IsGameDimmed() {
    Ref<UIManager> menus = UIManager::Instance();
    if (!menus) return false;
    // One that slides away still stands over the game, under the cards that kept clear of it, until it is gone.
    return AnyOf(menus->CurrentlyOpenMenus(), [](const Ref<UIMenu>& menu) { return menu && menu->DimsTheGame(); }) ||
           menus->IsAnyMenuClosing(/*dimming=*/true);
}

std::vector<Ref<GameObject>> HudClearance::Parts(const std::string& names) {
    std::vector<Ref<GameObject>> parts;
    Ref<GameHUDController> hud;
    for (std::string_view name : Split(names, " ")) {
        if (name.empty()) continue;
        Ref<GameObject>& part = _parts[std::string(name)];
        if (!part) {
            if (!hud) hud = Scenes::FindComponent<GameHUDController>();
            if (hud) part = hud->GetObject().Find(name);
            if (!part) part = Scenes::Root().Find(name);
        }
        if (part) parts.push_back(part);
    }
    return parts;
}

float HudClearance::TopBelow(float top) {
    for (const Ref<GameObject>& part : Parts(IsGameDimmed() ? _belowWhenDimmed : _below)) {
        if (auto shown = ShownBounds(*part)) top = std::min(top, shown->y - GAP);
    }
    return top;
}

float HudClearance::DropClearOf(Rect box, const std::vector<Rect>& others) {
    std::vector<Rect> shown = others;
    for (const Ref<GameObject>& part : Parts(IsGameDimmed() ? _belowWhenDimmed : _below)) {
        if (auto bounds = ShownBounds(*part)) shown.push_back(*bounds);
    }
    // Coming down below one part may bring the box onto the next.
    float drop = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& part : shown) {
            if (box.Intersection(part).IsEmpty()) continue;
            float by = box.Max().y - (part.y - GAP);
            box.y -= by;
            drop += by;
            moved = true;
        }
    }
    return drop;
}

float HudClearance::RightClearance(float top, float bottom) {
    if (IsGameDimmed()) return 0;
    float clearance = 0;
    for (const Ref<GameObject>& column : Parts(_beside)) {
        auto shown = ShownBounds(*column);
        if (shown && shown->Max().y > bottom && shown->y < top)
            clearance = std::max(clearance, Screen::BOUNDS.Max().x - shown->x + GAP);
    }
    // The floors' boards pass at the right as the plant scrolls, with the prices that a player reads before buying.
    for (const Rect& board : TurbineBoardsOnScreen()) {
        if (board.Max().y > bottom && board.y < top)
            clearance = std::max(clearance, Screen::BOUNDS.Max().x - board.x + GAP);
    }
    return clearance;
}

} // namespace zt
