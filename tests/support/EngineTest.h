#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"

namespace zt {

// A headless engine with an injected clock, a seed and a fresh data folder, and no configuration.
// An uncaught error fails the test unless the test takes it.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void SetUp() override { StartEngine(); }
    void TearDown() override;

    // Change `_options` before this, in the fixture's constructor.
    void StartEngine();
    void StopEngine();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False if the condition still doesn't hold after so many seconds.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    std::vector<Error> TakeUncaughtErrors() { return std::exchange(_uncaught, {}); }
    bool WasLogged(std::string_view part) const;
    // The message of the error that the call throws; empty if it throws none.
    static std::string ErrorOf(const std::function<void()>& call);

    EngineOptions _options;
    std::unique_ptr<Engine> _engine;

private:
    std::vector<Error> _uncaught;
    std::vector<std::string> _log;
};

} // namespace zt
