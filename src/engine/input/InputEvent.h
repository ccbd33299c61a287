#pragma once

#include <string>

#include "base/Geometry.h"

namespace zt {

// One thing that the player did. The window and scripts both speak to Input in these.
// Positions are on the 1080x1920 reference screen, from its lower left corner.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };
    // Fingers have the ids above it.
    static constexpr int MOUSE = 0;

    Type type = Type::PointerMove;
    int pointer = MOUSE;
    Vec2 position{};
    // In notches; y is positive away from the player.
    Vec2 wheel{};
    // A key's lower-case name ("w", "backspace", "return"), or the typed UTF-8 text.
    std::string text{};

    static InputEvent Down(Vec2 position, int pointer = MOUSE) { return {Type::PointerDown, pointer, position}; }
    static InputEvent Move(Vec2 position, int pointer = MOUSE) { return {Type::PointerMove, pointer, position}; }
    static InputEvent Up(Vec2 position, int pointer = MOUSE) { return {Type::PointerUp, pointer, position}; }
    static InputEvent Wheel(Vec2 position, Vec2 notches) { return {Type::Wheel, MOUSE, position, notches}; }
    static InputEvent KeyDown(std::string key) { return {.type = Type::KeyDown, .text = std::move(key)}; }
    static InputEvent KeyUp(std::string key) { return {.type = Type::KeyUp, .text = std::move(key)}; }
    static InputEvent Text(std::string text) { return {.type = Type::Text, .text = std::move(text)}; }
};

} // namespace zt
