/*
 * Translates SDL events into InputEvents and requests to the engine. PumpWindowEvents takes the
 * events one by one and Forward sorts them: window events go to ForwardWindow, keys and text
 * straight to Input, and what is left to ForwardPointer. Pointer positions are mapped to the
 * reference screen by Display on the way. Input only queues what it gets, so the game sees it
 * after the next BeginFrame.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace zt {
namespace {

// Both Enter keys share the name "return", so callers need to ask for one only.
std::string KeyName(SDL_Keycode key) { return key == SDLK_KP_ENTER ? "return" : ToLower(SDL_GetKeyName(key)); }

// SDL also reports each touch as a mouse and, if asked, the mouse as a touch. Those copies are dropped.
void ForwardPointer(const SDL_Event& event, const Display& display) {
    auto toScreen = [&](int x, int y) {
        return display.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        Vec2 at = toScreen(event.button.x, event.button.y);
        return Input::Inject(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(at) : InputEvent::Up(at));
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        return Input::Inject(InputEvent::Move(toScreen(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL: {
        Vec2 notches{event.wheel.preciseX, event.wheel.preciseY};
        return Input::Inject(InputEvent::Wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), notches));
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL gives a finger's place as a fraction of the window: (0.5, 0.5) in a window of 800 by
        // 600 is (400, 300) before the mapping.
        Vec2 at = display.WindowToScreen(Vec2{event.tfinger.x, event.tfinger.y} * display.WindowSize());
        // SDL's finger ids have 64 bits. The low 24 fit an int, and adding one keeps finger 0
        // apart from the mouse.
        int finger = InputEvent::MOUSE + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
        if (event.type == SDL_FINGERMOTION) return Input::Inject(InputEvent::Move(at, finger));
        return Input::Inject(event.type == SDL_FINGERDOWN ? InputEvent::Down(at, finger) : InputEvent::Up(at, finger));
    }
    }
}

void ForwardWindow(const SDL_WindowEvent& event, Engine& engine, const Display& display) {
    switch (event.event) {
    // Frames show only what changed, so a window that was covered needs the rest again.
    case SDL_WINDOWEVENT_EXPOSED: return display.Repaint();
    case SDL_WINDOWEVENT_MINIMIZED:
        // Their releases may never arrive.
        for (const Pointer& pointer : Input::Pointers()) {
            // A cancel ends the pointer without making a swipe of it. Inject only queues, so the
            // list does not change during this walk.
            Input::Inject({InputEvent::Type::PointerCancel, pointer.id, pointer.position});
        }
        return engine.SetSuspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetSuspended(false);
    }
}

void Forward(const SDL_Event& event, Engine& engine, const Display& display) {
    switch (event.type) {
    case SDL_QUIT: return engine.RequestQuit();
    case SDL_WINDOWEVENT: return ForwardWindow(event.window, engine, display);
    case SDL_KEYDOWN: return Input::Inject(InputEvent::KeyDown(KeyName(event.key.keysym.sym)));
    case SDL_KEYUP: return Input::Inject(InputEvent::KeyUp(KeyName(event.key.keysym.sym)));
    case SDL_TEXTINPUT: return Input::Inject(InputEvent::Text(event.text.text));
    default: return ForwardPointer(event, display);
    }
}

} // namespace

void PumpWindowEvents(Engine& engine, const Display& display) {
    SDL_Event event;
    // While suspended, the loop sleeps in SDL_WaitEvent instead of spinning. Once an event resumes
    // the engine or asks it to quit, polling drains the rest and the loop ends.
    while (engine.IsSuspended() && !engine.IsQuitRequested() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
        Forward(event, engine, display);
    }
}

} // namespace zt
