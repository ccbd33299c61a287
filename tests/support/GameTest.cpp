/*
 * Boots the whole game for a test, and can quit and relaunch it on the same data folder.
 */
#include "support/GameTest.h"

#include "game/GameTypes.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ui/TermsAndPrivacyPopup.h"

namespace zt {

GameTest::GameTest() {
    _options.registerTypes = RegisterGameTypes;
    _options.loadConfiguration = true;
}

void GameTest::SetUp() {
    Launch();
    ASSERT_TRUE(WaitForBoot());
}

void GameTest::Launch() {
    StartEngine();
    _screens = ScriptedScreens::Install();
    // Fixture content has to be in place before the first scene starts the boot that uses it.
    BeforeBoot();
    Scenes::LoadNow(FIRST_SCENE);
    RunFrames();
    if (auto terms = Scenes::FindComponent<TermsAndPrivacyPopup>(); terms && terms->IsOpen()) terms->OnAccept();
}

bool GameTest::WaitForBoot() {
    auto hasBooted = [] {
        auto bootstrapper = ServicesBootstrapper::Instance();
        return bootstrapper && bootstrapper->IsBootCompleted.IsDone();
    };
    // A crash ends the wait at once instead of using up the timeout.
    RunUntil([&] { return hasBooted() || ServicesBootstrapper::HasCrashed(); });
    RunFrames(3);
    return hasBooted();
}

void GameTest::Restart(double secondsAway) {
    StopEngine();
    // `StopEngine` has just stored the time of quitting here, so the absence counts from then.
    _options.startTime = _options.startTime->AddSeconds(secondsAway);
    // Or the new run would make the same GUIDs again.
    ++_options.seed;
    Launch();
    ASSERT_TRUE(WaitForBoot());
}

void GameTest::Away(double seconds) {
    _engine->SetSuspended(true);
    // The clock jumps while the game is suspended, so the resume is what meets the new time.
    Time::SetWallClock(Time::Now().AddSeconds(seconds));
    _engine->SetSuspended(false);
    RunFrames();
}

} // namespace zt
