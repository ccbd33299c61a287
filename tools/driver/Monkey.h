#pragma once

#include <deque>

#include "driver/Gestures.h"

namespace zt {

// Plays at random, to shake out crashes. The same seed does the same things.
class Monkey {
public:
    explicit Monkey(GameDriver& game);

    // Throws at the first fault, with the last few actions.
    void Act(int actions);

private:
    void ActOnce();
    void TouchSomething();
    void Drag();
    void ChangeTheClock();
    void Restart();
    void UpsetAService();
    // The middle of something tappable, with its name noted; now and then just any point.
    std::string PickTarget(std::string_view action);
    void Note(std::string action);

    GameDriver& _game;
    Gestures _gestures;
    Random _random;
    std::deque<std::string> _recent;
};

} // namespace zt
