/*
 * Turns the text of a target into a screen point, and lists what there is to aim at. Locate takes
 * X,Y as it stands; for the rest Candidates finds objects by path or label text, and ReachOf
 * scrolls each into view and has ProblemAt judge what a tap there would hit. The first candidate
 * without a problem wins. ExpectUncovered starts the same way, then asks ProblemAt again over a
 * grid of points. In these helpers an empty problem string means success.
 */
#include "driver/Targets.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Raycast.h"

namespace zt {
namespace {

bool IsOnScreen(Vec2 point) { return Rect::Between({}, Screen::SIZE).Contains(point); }

std::string Place(Vec2 point) { return Format("{0:0},{1:0}", point.x, point.y); }

// The last few names are enough to tell objects apart.
std::string ShortPath(const GameObject& object) {
    std::string path = object.Name();
    GameObject* above = object.RawParent();
    // Adds at most three parents and leaves out the topmost object: E under Root/A/B/C/D becomes
    // "B/C/D/E".
    for (int i = 0; i < 3 && above && above->RawParent(); ++i, above = above->RawParent())
        path = above->Name() + "/" + path;
    return path;
}

// The object must bear the last name itself, while the others may be found at any distance above
// it. "Shop/Buy" matches Shop/Panel/Buy: Buy is taken off the list, Panel is passed by, Shop
// empties it. The names are a copy because the walk uses them up.
bool MatchesPath(const GameObject& object, std::vector<std::string_view> names) {
    if (names.empty() || object.Name() != names.back()) return false;
    for (const GameObject* above = &object; above && !names.empty(); above = above->RawParent()) {
        if (above->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

void CollectNamed(GameObject& object, const std::vector<std::string_view>& names, std::vector<Ref<GameObject>>& found) {
    // An inactive or doomed object hides everything below it. Adding a parent before its children
    // gives the tree order that "#2" counts in.
    if (!object.IsActiveSelf() || object.IsDoomed()) return;
    if (MatchesPath(object, names)) found.push_back(&object);
    for (auto& child : object.RawChildren()) CollectNamed(*child, names, found);
}

// Labels that read just so come before those that only contain the text.
std::vector<Ref<GameObject>> ObjectsWithText(std::string_view text) {
    std::vector<Ref<GameObject>> exact, partial;
    for (Label* label : Scenes::FindComponents<Label>()) {
        std::string plain = label->PlainText();
        // For "Play", a label "Play again" is partial and " Play " is exact, since only the space
        // around the label is trimmed, so the second comes first whatever their order in the
        // scene.
        if (Contains(plain, text)) (Trim(plain) == text ? exact : partial).push_back(&label->GetObject());
    }
    exact.insert(exact.end(), partial.begin(), partial.end());
    return exact;
}

// The middle of the collider's bounds as the main camera sees it; nothing without a camera or when
// that point is off the screen.
std::optional<Vec2> ColliderOnScreen(const Collider& collider) {
    if (!Camera::Main()) return {};
    Vec2 point = Camera::Main()->WorldToScreenPoint(collider.Bounds().Center());
    return IsOnScreen(point) ? std::optional(point) : std::nullopt;
}

// Whatever takes a tap at that point, unless it is the object, holds it or handles its taps.
std::string ProblemAt(GameObject& object, Vec2 point, bool isOnCanvas) {
    GameObject* hit = RaycastInterface(point);
    GameObject* handler = PointerHandlerOf(&object);
    // When nothing takes the tap, only an interface object that has a handler is at fault; a plain
    // label or an object in the world passes.
    if (!hit) return isOnCanvas && handler ? "takes no taps" : "";
    // With a handler, the hit must lie within the object or share that handler, as an icon on the
    // same button does. Without one, it may also be something that holds the object, such as the
    // panel behind a label.
    bool reached = hit->IsWithin(&object) || (handler ? handler == PointerHandlerOf(hit) : object.IsWithin(hit));
    return reached ? "" : "is covered by " + ShortPath(*hit);
}

struct Reach {
    Vec2 point;
    std::string problem; // empty if a finger gets there
};

Reach ReachOf(GameObject& object) {
    Vec2 point;
    bool isOnCanvas = Canvas::Of(object) != nullptr;
    if (isOnCanvas) {
        if (!Canvas::Shows(object)) return {{}, "is hidden"};
        // Scrolling moves the object, so its rectangle must be measured afterwards.
        ScrollIntoView(object);
        point = ScreenRectOf(object).Center();
    } else if (auto collider = object.GetComponentInChildren<Collider>()) {
        // A point outside the screen stands for "no point", so the check below reports it as off
        // the screen.
        point = ColliderOnScreen(*collider).value_or(Vec2{-1, -1});
    } else {
        point = ScreenRectOf(object).Center();
    }
    if (!IsOnScreen(point)) return {point, "is off the screen"};
    return {point, ProblemAt(object, point, isOnCanvas)};
}

std::vector<Ref<GameObject>> Candidates(const std::string& target) {
    // The part after the last "#" counts only if it is a number: "Coin#2" is the second Coin,
    // while "Coin#x" is looked up as a whole name.
    size_t mark = target.rfind('#');
    std::optional<int> number = mark == target.npos ? std::nullopt : ParseNumber<int>(target.substr(mark + 1));
    std::string name = number ? target.substr(0, mark) : target;
    auto candidates =
        name.starts_with('"') ? ObjectsWithText(name.substr(1, name.size() - 2)) : Targets::ObjectsNamed(name);
    // Hidden interface objects go before the count, so "#2" means the second one shown. Objects
    // outside a canvas stay.
    std::erase_if(candidates, [](GameObject* object) { return Canvas::Of(*object) && !Canvas::Shows(*object); });
    if (candidates.empty() || std::ssize(candidates) < number.value_or(1))
        throw Error(target + " is missing or hidden");
    // Leaves just the chosen one, at index 1 for "#2", so that no other candidate can stand in
    // when it can't be reached.
    if (number) candidates = {At(candidates, *number - 1)};
    return candidates;
}

} // namespace

std::vector<Ref<GameObject>> Targets::ObjectsNamed(const std::string& path) {
    std::vector<Ref<GameObject>> found;
    CollectNamed(Scenes::Root(), Split(path, "/"), found);
    return found;
}

Vec2 Targets::Locate(const std::string& target) {
    // Both halves must be numbers, or the text is treated as a name that has a comma in it. A
    // point given this way is not checked against the screen or what covers it.
    if (auto parts = Split(target, ","); parts.size() == 2) {
        auto x = ParseNumber<float>(parts[0]), y = ParseNumber<float>(parts[1]);
        if (x && y) return {*x, *y};
    }
    std::string problem;
    for (GameObject* candidate : Candidates(target)) {
        Reach reach = ReachOf(*candidate);
        if (reach.problem.empty()) return reach.point;
        // Keeps the first candidate's problem for the message, though the later ones are still
        // tried.
        if (problem.empty()) problem = reach.problem;
    }
    throw Error(target + " " + problem);
}

void Targets::ExpectUncovered(const std::string& target) {
    Ref<GameObject> object;
    for (GameObject* candidate : Candidates(target)) {
        if (ReachOf(*candidate).problem.empty()) {
            object = candidate;
            break;
        }
    }
    if (!object) Locate(target); // says why none can be reached
    // A grid of points over its rectangle: its edges too must be in sight.
    Rect rect = ScreenRectOf(*object);
    bool isOnCanvas = Canvas::Of(*object) != nullptr;
    // Nine points, a little inside the edges: a rectangle of 200 by 100 is tested at 10, 100 and
    // 190 across and at 20, 50 and 80 up.
    for (float u : {0.05f, 0.5f, 0.95f}) {
        for (float v : {0.2f, 0.5f, 0.8f}) {
            Vec2 point{rect.x + u * rect.width, rect.y + v * rect.height};
            // Points beyond the screen's edge are passed over, so an object partly outside is
            // judged by the part in view.
            if (std::string problem = ProblemAt(*object, point, isOnCanvas); !problem.empty() && IsOnScreen(point))
                throw Error(Format("{0} at {1} {2}", target, Place(point), problem));
        }
    }
}

std::vector<std::pair<GameObject*, Vec2>> Targets::InTheWorld() {
    std::vector<std::pair<GameObject*, Vec2>> found;
    for (Collider* collider : Scenes::FindComponents<Collider>()) {
        // A disabled collider is left out before its place is worked out.
        auto point = collider->IsEnabled() ? ColliderOnScreen(*collider) : std::nullopt;
        if (point && !IsOverInterface(*point)) found.emplace_back(&collider->GetObject(), *point);
    }
    return found;
}

bool Targets::IsTextVisible(std::string_view text, const std::string& within) {
    auto scopes = ObjectsNamed(within);
    return AnyOf(VisibleLabels(), [&](const VisibleLabel& visible) {
        auto holds = [&](GameObject* scope) { return visible.label->GetObject().IsWithin(scope); };
        // An empty `within` lets a label anywhere count; a name that matches no object leaves no
        // scope, so the answer is false.
        return Contains(visible.text, text) && (within.empty() || AnyOf(scopes, holds));
    });
}

std::string Targets::DescribeScreen() {
    std::string text;
    for (const VisibleLabel& visible : VisibleLabels()) {
        // Line breaks are written as \n, so that each label keeps to one line of the list.
        text += Format("  label \"{0}\"  {1}  {2}\n", ReplaceAll(visible.text, "\n", "\\n"),
                       ShortPath(visible.label->GetObject()), Place(visible.screenRect.Center()));
    }
    for (const TappableObject& tappable : TappableObjects()) {
        text += Format("  tap   {0}  {1}{2}\n", ShortPath(*tappable.object), Place(tappable.screenRect.Center()),
                       tappable.interactable ? "" : "  (disabled)");
    }
    for (auto [object, point] : InTheWorld()) text += Format("  world {0}  {1}\n", ShortPath(*object), Place(point));
    return text;
}

} // namespace zt
