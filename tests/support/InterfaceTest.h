/*
 * Builds a canvas from markup and operates it with injected pointer events, finding elements by
 * name and aiming at their centers on the screen.
 */
#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace zt {

// An engine with one overlay canvas, operated through injected input.
class InterfaceTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        _canvas = InstantiateText("<Canvas>" + children + "</Canvas>");
        RunFrames();
    }
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return _canvas->Find(name)->GetComponent<T>();
    }
    Rect RectOf(std::string_view name) const { return ScreenRectOf(*_canvas->Find(name)); }
    Vec2 At(std::string_view name) const { return RectOf(name).Center(); }

    void Send(InputEvent event) {
        Input::Inject(std::move(event));
        RunFrames();
    }
    // Faster than a frame.
    void Tap(Vec2 point) {
        Input::Inject(InputEvent::Down(point));
        // Both events are queued before a frame runs, so press and release are handled together.
        Input::Inject(InputEvent::Up(point));
        RunFrames(2);
    }
    void Drag(Vec2 from, Vec2 to, int restingFrames = 60) {
        Send(InputEvent::Down(from));
        // Each of the eight moves gets a frame of its own. With the default rest of 60 frames, a
        // second, a drag takes 1 + 8 + 60 + 1 = 70 frames and lets go with the pointer at rest.
        for (int step = 1; step <= 8; ++step) Send(InputEvent::Move(Lerp(from, to, step / 8.f)));
        RunFrames(restingFrames);
        Send(InputEvent::Up(to));
    }

    Ref<GameObject> _canvas;
};

} // namespace zt
