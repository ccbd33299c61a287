#pragma once

#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/input/InputEvent.h"

namespace zt {

enum class PointerPhase { Began, Held, Ended, Canceled };

// A finger on the screen, or the mouse while its primary button is down.
struct Pointer {
    int id = InputEvent::MOUSE;
    // Every pointer is seen as Began in one frame and as Ended or Canceled in a later one, however quick the tap.
    PointerPhase phase = PointerPhase::Began;
    Vec2 position{};
    Vec2 previousPosition{};
    Vec2 startPosition{};
    // Unscaled seconds since it went down.
    float age = 0;
    bool beganOverInterface = false;

    Vec2 Delta() const { return position - previousPosition; }
    bool IsDown() const { return phase == PointerPhase::Began || phase == PointerPhase::Held; }
};

// What the player is doing in this frame.
class Input {
public:
    // In the order in which they went down, including those lifted in this frame.
    static const std::vector<Pointer>& Pointers();
    // The first pointer that went down in this frame, or none.
    static const Pointer* Press();
    // Where the mouse or a finger was last seen.
    static Vec2 Position();
    // Notches turned in this frame, at Position().
    static Vec2 Wheel();
    // Raised when a pointer is lifted after a quick, long stroke.
    static Event<Pointer>& Swiped();

    // Keys have lower-case names: "w", "space", "escape".
    static bool WasKeyPressed(std::string_view key);
    static bool IsKeyHeld(std::string_view key);
    // This frame's text and key presses, repeats included, in order.
    static const std::vector<InputEvent>& Typed();

    // Takes effect in the next frame.
    static void Inject(InputEvent event);
    // Applies what was injected. Called by the engine at the start of each frame.
    static void BeginFrame(float unscaledSeconds);
};

} // namespace zt
