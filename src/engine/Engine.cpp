#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <malloc.h>

#include "engine/EngineTypes.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/async/MainThread.h"
#include "engine/async/Routine.h"
#include "engine/async/Worker.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/Layout.h"

namespace zt {
namespace {

// A hitch slows the game down rather than making it jump.
constexpr double LONGEST_FRAME_SECONDS = 1.0 / 3;
// A longer gap between two frames means that the machine slept.
constexpr double SLEEP_GAP_SECONDS = 10;

Engine* current = nullptr;

// Large blocks, such as rasterised pictures, get pages of their own that go back to the system when they are freed.
// Left alone, the allocator raises this bound after the first such block is freed, and the later ones then fragment
// the heap, which holds on to their memory for good.
constexpr int OWN_PAGES_FROM_BYTES = 64 << 10;

} // namespace

Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _dataFolderLock(_options.dataFolder), _chance(_options.seed) {
    if (current) throw Error(ErrorKind::InvalidOperation, "Another engine is running");
    current = this;
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
    try {
        Time::SetWallClock(_options.startTime);
        RegisterEngineTypes(TypeRegistry::Get());
        if (_options.registerTypes) _options.registerTypes(TypeRegistry::Get());
        if (_options.loadConfiguration) Assets::LoadConfiguration();
        Renderer::Get(); // opens the window
    } catch (...) {
        EndRun();
        current = nullptr;
        throw;
    }
}

Engine::~Engine() {
    Shutdown();
    EndRun();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error(ErrorKind::InvalidOperation, "No engine is running");
    return *current;
}

void Engine::RunFrame(double seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame(Time::UnscaledDelta());
    PerRun<PointerRouter>().Route();
    Workers::Collect(/*wait=*/_options.startTime.has_value());
    MainThread::RunQueued();
    Lifecycle::Get().StartPending();
    Physics::Advance();
    Lifecycle::Get().Update();
    Routine::StepAll();
    Tweens::Advance();
    Lifecycle::Get().StartPending();
    Lifecycle::Get().LateUpdate();
    Lifecycle::Get().DestroyDoomed();
    Guarded(UpdateLayouts);
    AudioDevice::Get().Advance(seconds);
    if (!_options.headless) Renderer::Get().DrawFrame();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    auto previous = Clock::now();
    DateTime previousUtc = Time::UtcNow(), previousLocal = Time::Now();
    while (!_quitRequested) {
        if ((Time::UtcNow() - previousUtc).TotalSeconds() > SLEEP_GAP_SECONDS) ReportSleep(previousLocal);
        if (!_options.headless) PumpWindowEvents(*this, *Display::Current());
        if (_quitRequested) break;
        previousUtc = Time::UtcNow();
        previousLocal = Time::Now();

        auto start = Clock::now();
        RunFrame(std::min(Seconds(start - previous).count(), LONGEST_FRAME_SECONDS));
        previous = start;
        std::this_thread::sleep_until(start + Seconds(1.0 / std::max(_targetFrameRate, 1)));
    }
}

void Engine::ReportSleep(DateTime fellAsleep) {
    // The game must see the loss of focus at the time it happened, or the absence would count as none.
    Time::SetWallClock(fellAsleep);
    SetSuspended(true);
    Time::SetWallClock(std::nullopt);
    SetSuspended(false);
}

void Engine::SetSuspended(bool suspended) {
    if (std::exchange(_suspended, suspended) == suspended) return;
    AudioDevice::Get().SetPaused(suspended);
    Lifecycle::Get().ReportFocus(!suspended);
}

void Engine::Shutdown() {
    if (std::exchange(_quitting, true)) return;
    _quittingEvent.Raise();
    Lifecycle::Get().ReportQuit();
    Workers::Collect(/*wait=*/true);
    Scenes::Root().Destroy();
    Lifecycle::Get().DestroyDoomed();
    Routine::StopAll();
    Workers::Collect(/*wait=*/true);
    MainThread::DropQueued();
}

} // namespace zt
