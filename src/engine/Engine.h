#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Random.h"
#include "engine/render/DrawingPath.h"
#include "engine/storage/DataFolderLock.h"

namespace zt {

class TypeRegistry;

struct EngineOptions {
    std::string dataFolder;
    // Searched before the game's own assets folder; for fixtures. A relative path starts beside that folder.
    std::vector<std::string> extraAssetFolders;
    bool headless = true;
    // Forces the window's drawing path; otherwise the setting, then the machine, decides.
    std::optional<RendererChoice> renderer;
    // Mixes the sound into memory, for tests to hear (see AudioDevice).
    bool recordSound = false;
    uint64_t seed = 1;
    // Injects the wall clock, and makes workers finish by the next frame, so that the run repeats exactly.
    std::optional<DateTime> startTime;
    std::function<void(TypeRegistry&)> registerTypes;
    // Reads everything under assets/config.
    bool loadConfiguration = true;
};

// One run of the game. There is one at a time, and destroying it quits as the player would.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    // Runs frames in real time until the game quits.
    void Run();
    void RunFrame(double seconds);

    // The loop has really stopped (minimised, or the machine slept), or goes on again.
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return _suspended; }

    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    bool IsQuitting() const { return _quitting; }
    // Raised once, as the quit calls begin.
    const Event<>& Quitting() const { return _quittingEvent; }
    // Makes the quit calls and destroys the scenes. The destructor does so if nobody has.
    void Shutdown();

    const EngineOptions& Options() const { return _options; }
    Random& Chance() { return _chance; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    void ReportSleep(DateTime fellAsleep);

    EngineOptions _options;
    DataFolderLock _dataFolderLock;
    Random _chance;
    int _targetFrameRate = 60;
    bool _suspended = false;
    bool _quitRequested = false;
    bool _quitting = false;
    Event<> _quittingEvent;
};

} // namespace zt
