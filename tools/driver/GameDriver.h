#pragma once

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "platform/ServiceLine.h"

namespace zt {

// Runs the real game without a window, as fast as it goes, on an injected clock.
class GameDriver : public Object {
public:
    // Without a data folder in the options it makes a temporary one.
    explicit GameDriver(EngineOptions options, int framesPerSecond = 60);
    ~GameDriver() override;

    // What is changed here takes effect at the next launch.
    EngineOptions& Options() { return _options; }
    std::string FirstScene;
    bool EchoLog = false;
    // Runs after every frame, across restarts.
    std::function<void()> AfterFrame;

    bool IsRunning() const { return _engine != nullptr; }
    // Does nothing while the game runs.
    void Launch();
    // Quits as the player would, and lets the wall clock run on.
    void Quit(double thenWaitSeconds = 0);
    // Suspends, moves the wall clock and resumes.
    void Away(double seconds);
    // Answers the terms and the consent layer, if they come, and waits for the end of the boot.
    void Boot(bool giveConsent = true);

    // These throw the game's first uncaught error, unless it was expected.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(CeilToInt(seconds * _framesPerSecond - 1e-6)); }
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);

    // Holds across restarts.
    void SetServiceBehavior(const std::string& service, ServiceBehavior behavior);
    // Lets uncaught errors with that text pass.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    bool WasLogged(std::string_view text) const;

private:
    void OnLog(const LogEntry& entry);
    void ThrowUncaughtError();

    EngineOptions _options;
    int _framesPerSecond;
    std::string _temporaryFolder;
    std::unique_ptr<Engine> _engine;
    OrderedMap<std::string, ServiceBehavior> _behaviors;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _log;
    std::optional<Error> _uncaught;
};

} // namespace zt
