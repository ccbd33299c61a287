#pragma once

#include "platform/ScriptedScreens.h"
#include "support/EngineTest.h"

namespace zt {

// The real game with its real content, booted into Crank Town with every consent given.
class GameTest : public EngineTest {
protected:
    GameTest();

    void SetUp() override;
    // Runs at each launch, when the configuration is loaded and nothing has used it: the place for fixture content.
    virtual void BeforeBoot() {}

    // Starts the engine and the splash scene, and accepts the terms if they are asked for.
    void Launch();
    // False if the boot doesn't complete.
    bool WaitForBoot();
    // Quits as the player would, moves the wall clock and boots again from the files.
    void Restart(double secondsAway = 0);
    // Suspends, moves the wall clock and resumes.
    void Away(double seconds);

    // Answers the platform's screens in this run.
    std::shared_ptr<ScriptedScreens> _screens;
};

} // namespace zt
