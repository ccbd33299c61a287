/*
 * Turns queued input events into the state that the game reads during one frame. Inject only
 * appends to the queue; BeginFrame ages the pointers, clears what lasts a single frame, applies
 * the queue and raises Swiped last, when the state is complete. The static getters read the one
 * InputState of the run. An event that its pointer cannot take yet stays queued for the next
 * frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>

#include "engine/PerRun.h"
#include "engine/ui/Raycast.h"

namespace zt {
namespace {

constexpr float SWIPE_MIN_DISTANCE = 120;
constexpr float SWIPE_MAX_SECONDS = 0.6f;

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Pointer> pointers;
    std::vector<std::string> pressedKeys;
    std::vector<std::string> heldKeys;
    std::vector<InputEvent> typed;
    Vec2 position;
    Vec2 wheel;
    Event<Pointer> swiped;
};

InputState& State() { return PerRun<InputState>(); }

bool Has(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// False when the event must wait for the next frame, so that no phase of a pointer goes unseen.
bool ApplyToPointer(InputState& state, const InputEvent& event) {
    using Type = InputEvent::Type;
    auto pointer = std::find_if(state.pointers.begin(), state.pointers.end(),
                                [&](const Pointer& candidate) { return candidate.id == event.pointer; });
    bool isKnown = pointer != state.pointers.end();
    // A pointer that began or ended in this frame takes nothing more. A Down and an Up injected
    // together thus show as Began now and Ended in the next frame.
    if (isKnown && pointer->phase != PointerPhase::Held) return false;

    // This comes before the pointer is looked at, so a mouse moving with no button down still
    // updates the position. An Up or a Move without a known pointer does nothing else and is used
    // up.
    state.position = event.position;
    if (isKnown) {
        pointer->position = event.position;
        if (event.type == Type::PointerUp) pointer->phase = PointerPhase::Ended;
        if (event.type == Type::PointerCancel) pointer->phase = PointerPhase::Canceled;
    } else if (event.type == Type::PointerDown) {
        state.pointers.push_back({.id = event.pointer,
                                  .position = event.position,
                                  .previousPosition = event.position,
                                  .startPosition = event.position,
                                  .beganOverInterface = IsOverInterface(event.position)});
    }
    return true;
}

bool Apply(InputState& state, const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::Wheel:
        state.position = event.position;
        state.wheel += event.wheel;
        return true;
    case InputEvent::Type::KeyDown:
        // A repeated KeyDown finds its key held already, so it counts as typed but not as a new
        // press.
        if (!Has(state.heldKeys, event.text)) {
            state.heldKeys.push_back(event.text);
            state.pressedKeys.push_back(event.text);
        }
        state.typed.push_back(event);
        return true;
    case InputEvent::Type::KeyUp: std::erase(state.heldKeys, event.text); return true;
    case InputEvent::Type::Text: state.typed.push_back(event); return true;
    default: return ApplyToPointer(state, event);
    }
}

// A stroke from (100, 200) to (190, 320) is 150 long and passes if it ended within 0.6 seconds. A
// canceled pointer does not count.
bool IsSwipe(const Pointer& pointer) {
    return pointer.phase == PointerPhase::Ended && pointer.age <= SWIPE_MAX_SECONDS &&
           (pointer.position - pointer.startPosition).Magnitude() >= SWIPE_MIN_DISTANCE;
}

} // namespace

const std::vector<Pointer>& Input::Pointers() { return State().pointers; }
Vec2 Input::Position() { return State().position; }
Vec2 Input::Wheel() { return State().wheel; }
Event<Pointer>& Input::Swiped() { return State().swiped; }
bool Input::WasKeyPressed(std::string_view key) { return Has(State().pressedKeys, key); }
bool Input::IsKeyHeld(std::string_view key) { return Has(State().heldKeys, key); }
const std::vector<InputEvent>& Input::Typed() { return State().typed; }
void Input::Inject(InputEvent event) { State().queue.push_back(std::move(event)); }

// The result points into the pointer list, so it must not be kept beyond the next BeginFrame.
const Pointer* Input::Press() {
    for (const Pointer& pointer : Pointers()) {
        if (pointer.phase == PointerPhase::Began) return &pointer;
    }
    return nullptr;
}

void Input::BeginFrame(float unscaledSeconds) {
    InputState& state = State();
    // Lifted pointers have been seen for a frame. They go before the queue is applied, so that the
    // same id can go down again at once.
    std::erase_if(state.pointers, [](const Pointer& pointer) { return !pointer.IsDown(); });
    for (Pointer& pointer : state.pointers) {
        pointer.phase = PointerPhase::Held;
        // Taken before the events are applied, so that Delta() covers the moves of this frame.
        pointer.previousPosition = pointer.position;
        pointer.age += unscaledSeconds;
    }
    state.pressedKeys.clear();
    state.typed.clear();
    state.wheel = {};

    // An event that has to wait holds back the later ones of its own pointer only.
    std::deque<InputEvent> waiting;
    for (InputEvent& event : state.queue) {
        if (!Apply(state, event)) waiting.push_back(std::move(event));
    }
    state.queue = std::move(waiting);

    for (const Pointer& pointer : state.pointers) {
        if (IsSwipe(pointer)) state.swiped.Raise(pointer);
    }
}

} // namespace zt
