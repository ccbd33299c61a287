#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Raycast.h"

namespace zt {

class GameDriver;

// What a finger and a keyboard do, as real input events. Targets are those of Targets.h.
class Gestures {
public:
    explicit Gestures(GameDriver& game) : _game(game) {}

    void Tap(const std::string& target) { Hold(target, 0); }
    void Hold(const std::string& target, double seconds);
    void Drag(const std::string& target, Vec2 distance, double seconds);
    void Wheel(const std::string& target, float notches);
    void Key(const std::string& key, double seconds = 0);
    void Type(const std::string& text);

private:
    // Long enough for the game to have acted on what came before.
    void Settle();

    GameDriver& _game;
};

} // namespace zt
