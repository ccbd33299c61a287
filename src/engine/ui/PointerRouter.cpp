/*
 * Follows each pointer that began over the interface from press to release and turns it into down,
 * up, click and drag calls. The raycast tells what is under the pointer now, but the calls go to
 * the objects recorded in its Press. A press can become a click or a drag, not both. The wheel is
 * routed separately, without a press.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"

namespace zt {

namespace {

// A shakier tap than this is a drag.
constexpr float DRAG_THRESHOLD = 20;

template <class Handler>
void Send(GameObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // Gathered before any call, since a handler may add or remove components, which ForEachEnabled
    // does not allow. A reference that is null by its turn is skipped.
    std::vector<Ref<Handler>> handlers;
    ForEachEnabled<Handler>(*object, [&](Handler& handler) { handlers.emplace_back(&handler); });
    for (Handler* handler : handlers) {
        if (handler) Guarded([&] { (handler->*method)(event); });
    }
}

GameObject* DragHandlerOf(GameObject* object, Vec2 direction) {
    for (; object; object = object->RawParent()) {
        bool accepts = false;
        ForEachEnabled<IDragHandler>(*object,
                                     [&](IDragHandler& handler) { accepts |= handler.AcceptsDrag(direction); });
        if (accepts) break;
    }
    return object;
}

} // namespace

void PointerRouter::Route() {
    for (const Pointer& pointer : Input::Pointers()) {
        if (!pointer.beganOverInterface) continue;
        auto isOwn = [&](const auto& entry) { return entry.first == pointer.id; };
        if (pointer.phase == PointerPhase::Began) _presses.emplace_back(pointer.id, Press{});
        Press& press = std::find_if(_presses.begin(), _presses.end(), isOwn)->second;

        bool isStill = pointer.Delta() == Vec2{};
        // A held pointer that has not moved has nothing to report, which saves the raycast.
        // Presses and releases go on even when still.
        if (isStill && pointer.phase == PointerPhase::Held) continue;
        PointerEvent event{pointer.id, pointer.position, pointer.startPosition, pointer.Delta(),
                           RaycastInterface(pointer.position)};
        if (pointer.phase == PointerPhase::Began) Begin(press, event);
        // Comes before the end, so the last stretch of a drag is delivered before OnEndDrag.
        if (!isStill) Move(press, event);
        if (!pointer.IsDown()) {
            End(press, event, pointer.phase == PointerPhase::Canceled);
            std::erase_if(_presses, isOwn);
        }
    }
    RouteWheel();
}

void PointerRouter::Begin(Press& press, PointerEvent& event) {
    press.hit = event.hovered;
    press.pressed = PointerHandlerOf(press.hit);
    // A touch catches a moving list, wherever on it the finger lands.
    if (ScrollView* view = press.hit ? press.hit->GetComponentInParent<ScrollView>().Get() : nullptr)
        view->StopMovement();
    Send(press.pressed.Get(), &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(Press& press, PointerEvent& event) {
    Vec2 travel = event.position - event.pressPosition;
    // Measured from where the press began, not per frame: 12 across and 16 down make exactly 20,
    // which is enough.
    if (!press.hasMoved && travel.Magnitude() >= DRAG_THRESHOLD) {
        press.dragged = DragHandlerOf(press.hit, travel);
        // With no taker the press can still be a click, and the next move asks again with its new
        // direction.
        if (!press.dragged) return;
        press.hasMoved = true;
        // The pressed object loses the pointer and gets its up now; clearing the reference keeps
        // End from sending a second. An object that is both pressed and dragged gets its up on
        // release.
        if (press.pressed.Get() != press.dragged.Get()) {
            Send(std::exchange(press.pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, event);
        }
        // The first delta covers the whole way since the press, so the travel below the threshold
        // is not lost.
        event.delta = travel;
        Send(press.dragged.Get(), &IDragHandler::OnBeginDrag, event);
    }
    Send(press.dragged.Get(), &IDragHandler::OnDrag, event);
}

void PointerRouter::End(Press& press, PointerEvent& event, bool canceled) {
    // Without a hovered object no handler can match the pressed one, so a cancelled press does not
    // click.
    if (canceled) event.hovered = nullptr;
    // Compares handlers, not the objects hit, so a press on a button's label and a release on its
    // picture still click. Decided before the up is sent, as its handlers may change the
    // interface.
    bool isClick = !press.hasMoved && PointerHandlerOf(event.hovered) == press.pressed.Get();
    Send(press.pressed.Get(), &IPointerHandler::OnPointerUp, event);
    if (isClick) Send(press.pressed.Get(), &IPointerHandler::OnPointerClick, event);
    Send(press.dragged.Get(), &IDragHandler::OnEndDrag, event);
}

void PointerRouter::RouteWheel() {
    if (Input::Wheel() == Vec2{}) return;
    for (GameObject* at = RaycastInterface(Input::Position()); at; at = at->RawParent()) {
        ScrollView* view = at->GetComponent<ScrollView>();
        // A false from TurnWheel passes the turn to a view further out.
        if (view && view->IsEnabled() && view->TurnWheel(Input::Wheel())) return;
    }
}

} // namespace zt
