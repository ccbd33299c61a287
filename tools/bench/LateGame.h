#pragma once

#include "driver/GameDriver.h"

namespace zt {

// A copy of the late-game save, ready to launch a minute after it was saved.
class LateGame : public GameDriver {
public:
    explicit LateGame(int framesPerSecond);

    // Boots, and puts the idle report away.
    void Enter();
    void TravelTo(int locationID);
};

} // namespace zt
