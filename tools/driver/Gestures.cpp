/*
 * Turns gestures into injected input events and runs the frames in which the game handles them.
 * Pointer gestures look their target up once, at the start, and keep to that point even if it
 * moves.
 */
#include "driver/Gestures.h"

#include "driver/GameDriver.h"
#include "driver/Targets.h"
#include "engine/input/Input.h"

namespace zt {

void Gestures::Settle() { _game.RunFrames(2); }

void Gestures::Hold(const std::string& target, double seconds) {
    // At least one frame parts press from release, even for a tap of zero seconds.
    Vec2 point = Targets::Locate(target);
    Input::Inject(InputEvent::Down(point));
    _game.RunFrames();
    _game.RunSeconds(seconds);
    Input::Inject(InputEvent::Up(point));
    Settle();
}

void Gestures::Drag(const std::string& target, Vec2 distance, double seconds) {
    Vec2 from = Targets::Locate(target);
    Input::Inject(InputEvent::Down(from));
    _game.RunFrames();
    // Half a second at 60 frames a second gives 30 moves; the last lands exactly where the finger
    // lifts.
    int steps = std::max(2, RoundToInt(seconds / Time::UnscaledDelta()));
    for (int step = 1; step <= steps; ++step) {
        Input::Inject(InputEvent::Move(from + distance * (static_cast<float>(step) / steps)));
        _game.RunFrames();
    }
    Input::Inject(InputEvent::Up(from + distance));
    Settle();
}

void Gestures::Wheel(const std::string& target, float notches) {
    Input::Inject(InputEvent::Wheel(Targets::Locate(target), {0, notches}));
    Settle();
}

void Gestures::Key(const std::string& key, double seconds) {
    Input::Inject(InputEvent::KeyDown(ToLower(key)));
    _game.RunFrames();
    _game.RunSeconds(seconds);
    Input::Inject(InputEvent::KeyUp(ToLower(key)));
    Settle();
}

void Gestures::Type(const std::string& text) {
    Input::Inject(InputEvent::Text(text));
    Settle();
}

} // namespace zt
