#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace zt {

struct Pointer;

// Turns the frame's pointers and wheel into calls on the interface's handlers.
class PointerRouter {
public:
    void Route();

private:
    struct Press {
        Ref<GameObject> hit;
        // Still owed an up.
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        bool hasMoved = false;
    };

    void Begin(Press& press, PointerEvent& event);
    void Move(Press& press, PointerEvent& event);
    void End(Press& press, PointerEvent& event, bool canceled);
    void RouteWheel();

    // By pointer id.
    std::vector<std::pair<int, Press>> _presses;
};

} // namespace zt
