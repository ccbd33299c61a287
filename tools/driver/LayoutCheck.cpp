#include "driver/LayoutCheck.h"

#include <array>

#include "base/FastCast.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIParticles.h"
#include "game/core/ui/UIManager.h"
#include "game/hud/ui/CharacterDialogueBox.h"
#include "game/hud/ui/GameHUDController.h"
#include "game/hud/ui/SideNotification.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/world/Interactable.h"

namespace zt {
namespace {

// Fainter than these, a label cannot be read and a graphic hides nothing.
constexpr float READABLE_ALPHA = 0.5f;
constexpr float HIDING_ALPHA = 0.3f;
constexpr float OPAQUE_ALPHA = 0.9f;
// A backdrop covers at least this share of the screen.
constexpr float BACKDROP_SHARE = 0.9f;
// Line boxes hold some air above and below the letters, and edges may touch.
constexpr float TOUCH = 4;
constexpr float AIR_SHARE = 0.2f;

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    const GameObject* above = object.RawParent();
    for (int i = 0; i < 3 && above && above->RawParent(); ++i, above = above->RawParent())
        path = above->Name() + "/" + path;
    return path;
}

std::string Describe(const DrawnGraphic& drawn) {
    auto* label = FastCast<Label>(drawn.graphic);
    std::string what = label ? "\"" + ReplaceAll(label->PlainText(), "\n", "\\n") + "\" " : "";
    return what + "(" + PathOf(drawn.graphic->GetObject()) + ")";
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

bool IsBackdrop(const DrawnGraphic& drawn) {
    return !drawn.isInWorld && drawn.alpha >= HIDING_ALPHA &&
           Area(drawn.shown) >= BACKDROP_SHARE * Area(Screen::BOUNDS);
}

// The labels that come after the last backdrop are the ones in play.
size_t FirstInPlay(const std::vector<DrawnGraphic>& drawn) {
    size_t first = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (IsBackdrop(drawn[i])) first = i + 1;
    }
    return first;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.Max().x <= outer.Max().x + 1 &&
           inner.Max().y <= outer.Max().y + 1;
}

bool Overlaps(const Rect& label, const Rect& other) {
    Rect both = label.Intersection(other);
    return both.width > TOUCH && both.height > std::max(TOUCH, AIR_SHARE * label.height);
}

// The dialogue box, the side card and the tooltip stand over nothing that can be read, each other neither: the card
// that the object belongs to, or none.
const GameObject* CardOf(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        if (above->GetComponent<CharacterDialogueBox>() || above->GetComponent<SideNotification>() ||
            above->GetComponent<ZTTooltip>())
            return above;
    }
    return nullptr;
}

bool IsCard(const GameObject& object) { return CardOf(object) != nullptr; }

// The side card comes in over whatever is there at the moment, such as a menu that is sliding away, and leaves on its
// own: a menu's label that it stands over is a fault at once. The HUD's pieces under it fade away instead.
bool IsSideCard(const GameObject& object) {
    const GameObject* card = CardOf(object);
    return card && card->GetComponent<SideNotification>();
}

// The HUD's own cards and fields, as against the world and the menus.
bool IsInHud(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        if (above->GetComponent<GameHUDController>()) return true;
    }
    return false;
}

bool IsMenuOpen() {
    Ref<UIManager> menus = UIManager::Instance();
    return menus && !menus->CurrentlyOpenMenus().empty();
}

// What hides a label whole means to, like a lock over a locked row, a field that takes another's place or a menu over
// the HUD; the label is out of sight. Only the cards mean to hide nothing.
bool IsHidden(const DrawnGraphic& label, const std::vector<DrawnGraphic>& drawn, size_t index) {
    for (size_t j = index + 1; j < drawn.size(); ++j) {
        const DrawnGraphic& other = drawn[j];
        if (other.alpha >= OPAQUE_ALPHA && Encloses(other.shown, label.shown) && !IsCard(other.graphic->GetObject()))
            return true;
    }
    return false;
}

// The HUD's rows at the top and its bar at the bottom frame the view of the world, which goes on under them as it does
// beyond the screen's edge.
constexpr std::array VIEW_FRAME{"TopPanelFull", "TopPanelSlim", "PowerPanel", "BottomNavigation"};

bool IsViewFrame(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        if (Contains(VIEW_FRAME, above->Name())) return true;
    }
    return false;
}

// In the world, a button and its text must stay in sight.
bool IsOnAButton(const GameObject& object) {
    for (const GameObject* above = &object; above && !above->GetComponent<Canvas>(); above = above->RawParent()) {
        if (above->GetComponent<Control>()) return true;
    }
    return false;
}

// The opening's task cards come and go with their tasks, and pass over the world as a line does.
bool IsOpeningTask(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        if (above->Name() == "OpeningTasks") return true;
    }
    return false;
}

// A sign of the world tapped through its shape, such as a zone's, is read before it is tapped as a button's text is.
bool IsOnATappedShape(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        if (above->GetComponent<Interactable>()) return true;
    }
    return false;
}

// Flying rewards pass over everything on their way, and a picture inside a label belongs to its text. The scenery
// stands in front of itself as it will. The interface stands over the world, which is all behind an open menu, but
// nothing of the HUD but its frame, and none of the cards, stands over a button of the world or its text: the player
// reads a price there before tapping it. Text over text reads as neither, wherever it stands, but a sweep through every
// height brings the scenery's words under the HUD's frame and the cards. Over the interface, the cards stand over
// nothing.
bool Covers(const DrawnGraphic& label, const DrawnGraphic& other, bool isMenuOpen, bool isSwept) {
    if (other.alpha < HIDING_ALPHA || FastCast<UIParticles>(other.graphic)) return false;
    if (&other.graphic->GetObject() == &label.graphic->GetObject()) return false;
    if (!Overlaps(label.shown, other.shown)) return false;
    if (label.isInWorld) {
        const GameObject& object = other.graphic->GetObject();
        if (other.isInWorld || isMenuOpen) return false;
        bool isFrame = IsViewFrame(object);
        if (IsOnAButton(label.graphic->GetObject()) && !isFrame) return true;
        // The HUD's lasting pieces keep off such a sign; a line or a card passes over it.
        if (!isSwept && IsOnATappedShape(label.graphic->GetObject()) && !isFrame && !IsCard(object) &&
            !IsOpeningTask(object))
            return true;
        return (!isSwept || !isFrame) && !IsCard(object) && FastCast<Label>(label.graphic) &&
               FastCast<Label>(other.graphic);
    }
    return !IsCard(label.graphic->GetObject()) || !IsCard(other.graphic->GetObject());
}

// The cards come and go on their own, and one stands over another's line even while it slides, when it is there at all:
// the line is judged where it stands, also where its lane hides it yet.
bool Clashes(const DrawnGraphic& label, const DrawnGraphic& other) {
    const GameObject* card = CardOf(label.graphic->GetObject());
    const GameObject* otherCard = CardOf(other.graphic->GetObject());
    return card && otherCard && card != otherCard && other.alpha >= HIDING_ALPHA && Overlaps(label.whole, other.shown);
}

// Behind a menu's dimmer, a card stands over a piece of the HUD whole or not at all: a field or a task cut through by
// it shows only in part, as a fault does.
bool IsCutThrough(const Rect& piece, const Rect& card) {
    if (!Overlaps(piece, card)) return false;
    float above = piece.Max().y - card.Max().y;
    float below = card.y - piece.y;
    float left = card.x - piece.x;
    float right = piece.Max().x - card.Max().x;
    return std::max(above, below) > AIR_SHARE * piece.height || std::max(left, right) > AIR_SHARE * piece.width;
}

// What shows of each card, whole.
std::vector<std::pair<const GameObject*, Rect>> CardsShown(const std::vector<DrawnGraphic>& drawn, size_t from) {
    std::vector<std::pair<const GameObject*, Rect>> cards;
    for (size_t i = from; i < drawn.size(); ++i) {
        const GameObject* card = CardOf(drawn[i].graphic->GetObject());
        if (!card || drawn[i].alpha < HIDING_ALPHA || drawn[i].shown.IsEmpty()) continue;
        auto known = FindIf(cards, [card](const auto& shown) { return shown.first == card; });
        if (!known) {
            cards.emplace_back(card, drawn[i].shown);
            continue;
        }
        Rect& bounds = known->second;
        bounds = Rect::Between(
            {std::min(bounds.x, drawn[i].shown.x), std::min(bounds.y, drawn[i].shown.y)},
            {std::max(bounds.Max().x, drawn[i].shown.Max().x), std::max(bounds.Max().y, drawn[i].shown.Max().y)});
    }
    return cards;
}

// A button that takes taps, drawn by its own picture.
bool IsButton(const DrawnGraphic& drawn) {
    if (drawn.alpha < READABLE_ALPHA) return false;
    const Control* control = drawn.graphic->GetObject().GetComponent<Control>();
    return control && control->AcceptsInput();
}

// A button of the world is judged as its text is; one of the interface only the cards may not stand over.
bool CoversButton(const DrawnGraphic& button, const DrawnGraphic& other, bool isMenuOpen, bool isSwept) {
    if (button.isInWorld) return Covers(button, other, isMenuOpen, isSwept);
    return other.alpha >= HIDING_ALPHA && Overlaps(button.shown, other.shown) && IsCard(other.graphic->GetObject()) &&
           !IsCard(button.graphic->GetObject());
}

// Cut at an edge that the player can scroll past, a label is only half way into view; one that pokes out of its list's
// content never shows whole, even cut away whole at the moment.
bool IsCut(const DrawnGraphic& label) {
    if (!label.shown.IsEmpty() && Encloses(label.shown, label.whole)) return false;
    if (!label.mask && label.isInWorld) return false;
    ScrollView* view = label.mask ? label.mask->GetComponent<ScrollView>() : nullptr;
    if (!view || !view->Content()) return !label.shown.IsEmpty();
    Rect content = ScreenRectOf(*view->Content());
    if (!Encloses(content, label.whole)) return true;
    if (label.shown.IsEmpty()) return false;
    Rect window = ScreenRectOf(*label.mask);
    bool cutAcross = label.whole.x < label.shown.x - 1 || label.whole.Max().x > label.shown.Max().x + 1;
    bool cutAlong = label.whole.y < label.shown.y - 1 || label.whole.Max().y > label.shown.Max().y + 1;
    if (cutAcross && (!view->IsHorizontal() || label.whole.width > window.width)) return true;
    return cutAlong && (!view->IsVertical() || label.whole.height > window.height);
}

// What the guide points a finger at in the world, such as the crank, the muscle's seat or the juice machine, tapped
// through its shape: where it shows on the screen.
std::vector<std::pair<const GameObject*, Rect>> PointedShapesOnScreen() {
    std::vector<std::pair<const GameObject*, Rect>> shapes;
    if (!Camera::Main()) return shapes;
    for (Collider* collider : Scenes::FindComponents<Collider>()) {
        const GameObject& object = collider->GetObject();
        if (!collider->IsEnabled() || !object.IsActiveInHierarchy() || !object.GetComponent<Interactable>()) continue;
        Ref<Animator> animator = object.GetComponentInParent<Animator>();
        if (!animator || !animator->GetBool("GuideActive")) continue;
        Rect bounds = collider->Bounds();
        Vec2 low = Camera::Main()->WorldToScreenPoint(bounds.Min());
        Vec2 high = Camera::Main()->WorldToScreenPoint(bounds.Max());
        Rect shape = Rect::Between({std::min(low.x, high.x), std::min(low.y, high.y)},
                                   {std::max(low.x, high.x), std::max(low.y, high.y)});
        if (!shape.Intersection(Screen::BOUNDS).IsEmpty()) shapes.emplace_back(&object, shape);
    }
    return shapes;
}

// A piece of the interface stands over a shape of the world where it takes the shape's middle, or a good share of it,
// out of the finger's reach. The HUD's frame stands over the world as the screen's edge does.
bool CoversShape(const Rect& shape, const DrawnGraphic& other) {
    if (other.isInWorld || other.alpha < HIDING_ALPHA || other.shown.IsEmpty() || FastCast<UIParticles>(other.graphic))
        return false;
    if (IsViewFrame(other.graphic->GetObject())) return false;
    Rect both = shape.Intersection(other.shown);
    if (both.IsEmpty()) return false;
    Vec2 middle = shape.Center();
    bool takesMiddle = middle.x > other.shown.x && middle.x < other.shown.Max().x && middle.y > other.shown.y &&
                       middle.y < other.shown.Max().y;
    return takesMiddle || Area(both) > AIR_SHARE * Area(shape);
}

} // namespace

std::vector<LayoutCheck::Fault> LayoutCheck::Faults(bool isSwept) {
    std::vector<DrawnGraphic> drawn = DrawnGraphics();
    std::vector<Fault> faults;
    bool isMenuOpen = IsMenuOpen();
    size_t firstInPlay = FirstInPlay(drawn);
    std::vector<std::pair<const GameObject*, Rect>> cards = CardsShown(drawn, firstInPlay);
    for (size_t i = 0; i < firstInPlay && !cards.empty(); ++i) {
        const DrawnGraphic& piece = drawn[i];
        if (piece.alpha < READABLE_ALPHA || piece.shown.IsEmpty() || piece.isInWorld ||
            !IsInHud(piece.graphic->GetObject()) || IsHidden(piece, drawn, i))
            continue;
        for (const auto& [card, shown] : cards) {
            if (!IsCutThrough(piece.shown, shown)) continue;
            faults.push_back({Describe(piece) + " behind the dimmer is cut through by " + PathOf(*card)});
            break;
        }
    }
    for (size_t i = firstInPlay; i < drawn.size(); ++i) {
        auto* label = FastCast<Label>(drawn[i].graphic);
        if (!label && IsButton(drawn[i]) && !drawn[i].shown.IsEmpty() && !IsHidden(drawn[i], drawn, i)) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                if (!CoversButton(drawn[i], drawn[j], isMenuOpen, isSwept)) continue;
                faults.push_back({"button " + Describe(drawn[i]) + " is covered by " + Describe(drawn[j])});
                break;
            }
        }
        if (!label || drawn[i].alpha < READABLE_ALPHA) continue;
        std::string name = "label " + Describe(drawn[i]);
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!Clashes(drawn[i], drawn[j])) continue;
            faults.push_back({name + " is met by " + Describe(drawn[j]), true});
            break;
        }
        if (drawn[i].shown.IsEmpty()) {
            if (IsCut(drawn[i])) faults.push_back({name + " lies beyond the end of its list"});
            continue;
        }
        if (IsHidden(drawn[i], drawn, i)) continue;
        if (!drawn[i].isInWorld && label->Typeset().Overflows()) faults.push_back({name + " does not fit its box"});
        if (IsCut(drawn[i]))
            faults.push_back({name + " is cut by " + (drawn[i].mask ? PathOf(*drawn[i].mask) : "the screen's edge")});
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!Covers(drawn[i], drawn[j], isMenuOpen, isSwept)) continue;
            const GameObject& object = drawn[i].graphic->GetObject();
            bool isAtOnce =
                !drawn[i].isInWorld && !IsCard(object) && !IsInHud(object) && IsSideCard(drawn[j].graphic->GetObject());
            faults.push_back({name + " is covered by " + Describe(drawn[j]), isAtOnce});
            break;
        }
    }
    // Where the camera rests, what the guide points at stays in reach; a sweep passes the floors under the HUD.
    if (isSwept || isMenuOpen) return faults;
    for (const auto& [object, shape] : PointedShapesOnScreen()) {
        for (size_t j = firstInPlay; j < drawn.size(); ++j) {
            if (!CoversShape(shape, drawn[j])) continue;
            faults.push_back({"shape of " + PathOf(*object) + " is covered by " + Describe(drawn[j])});
            break;
        }
    }
    return faults;
}

} // namespace zt
