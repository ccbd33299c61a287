/*
 * Owns the engine and steps it by fixed frames, while options, service behaviors and allowed
 * errors outlive each engine and shape the next launch. Launch, Quit and Away control its life and
 * clock; the waiting methods all go through RunFrames. Errors arrive through the log, are held in
 * one slot and are thrown from RunFrames or Quit. Frames need a launched engine.
 */
#include "driver/GameDriver.h"

#include <cstdio>
#include <filesystem>

#include "driver/Gestures.h"
#include "game/GameTypes.h"
#include "game/core/ServicesBootstrapper.h"
#include "platform/Platform.h"

namespace zt {
namespace {

constexpr double BOOT_TIMEOUT_SECONDS = 40;
constexpr size_t LOG_LINES_KEPT = 2000;

// Far cheaper than asking what can be tapped, which hit-tests everything on screen.
bool AnyActiveNamed(const GameObject& object, const std::vector<std::string>& names) {
    // An inactive object ends the search of its whole branch.
    if (!object.IsActiveInHierarchy()) return false;
    if (Contains(names, object.Name())) return true;
    return AnyOf(object.RawChildren(), [&](const auto& child) { return AnyActiveNamed(*child, names); });
}

} // namespace

GameDriver::GameDriver(EngineOptions options, int framesPerSecond)
    : FirstScene(FIRST_SCENE), _options(std::move(options)), _framesPerSecond(framesPerSecond) {
    _options.registerTypes = RegisterGameTypes;
    if (!_options.startTime) _options.startTime = DateTime(2026, 3, 10, 12);
    // With a folder given, _temporaryFolder stays empty, and the destructor deletes nothing.
    if (!_options.dataFolder.empty()) return;
    _temporaryFolder = std::filesystem::temp_directory_path() / "zentara-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so the string then holds the real path.
    if (!mkdtemp(_temporaryFolder.data())) throw Error(ErrorKind::IO, "Cannot make " + _temporaryFolder);
    _options.dataFolder = _temporaryFolder;
}

GameDriver::~GameDriver() {
    // The engine goes first, while its data folder still exists.
    _engine.reset();
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

void GameDriver::Launch() {
    if (_engine) return;
    _engine = std::make_unique<Engine>(_options);
    Log::Received().Subscribe(this, &GameDriver::OnLog);
    // Each launch makes a new engine, so the stored behaviors are applied again before the first
    // scene loads.
    for (const auto& [service, behavior] : _behaviors) Platform::Get().SetBehavior(service, behavior);
    Scenes::LoadNow(FirstScene);
    RunFrames();
}

void GameDriver::Quit(double thenWaitSeconds) {
    // The clock is read while the engine still runs. Without one only the wait is added: Quit(60)
    // twice starts the next launch 120 seconds on.
    if (_engine) _options.startTime = Time::Now();
    _engine.reset();
    _options.startTime = _options.startTime->AddSeconds(thenWaitSeconds);
    // A launch that drew the same numbers again would make the same GUIDs again.
    ++_options.seed;
    // Thrown last, so the options are ready for another launch even when this throws.
    ThrowUncaughtError();
}

void GameDriver::Away(double seconds) {
    _engine->SetSuspended(true);
    Time::SetWallClock(Time::Now().AddSeconds(seconds));
    _engine->SetSuspended(false);
    RunFrames();
}

void GameDriver::Boot(bool giveConsent) {
    Launch();
    std::vector<std::string> answers{"AcceptTerms", giveConsent ? "ConsentAcceptAll" : "ConsentDenyAll"};
    auto hasBooted = [&] {
        bool asked = AnyActiveNamed(Scenes::Root(), answers);
        for (const TappableObject& tappable : asked ? TappableObjects() : std::vector<TappableObject>()) {
            // Taking the name out of the answers keeps a button from being tapped twice.
            if (!RemoveFirst(answers, tappable.object->Name())) continue;
            std::string name = tappable.object->Name();
            RunSeconds(0.6);
            Gestures(*this).Tap(name);
            // The tap ran frames, so the rest of the list may be out of date; the next check
            // gathers a new one.
            break;
        }
        auto bootstrapper = ServicesBootstrapper::Instance();
        return bootstrapper && bootstrapper->IsBootCompleted.IsDone();
    };
    if (!RunUntil(hasBooted, BOOT_TIMEOUT_SECONDS)) throw Error("the game did not finish booting");
    RunFrames(3);
}

void GameDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _engine->RunFrame(1.0 / _framesPerSecond);
        ThrowUncaughtError();
        if (AfterFrame) AfterFrame();
    }
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition comes before the deadline: if it already holds, no frame runs, and success on
    // the last frame still counts. The timeout is in engine time.
    for (double end = Time::UnscaledElapsed() + timeoutSeconds; !condition(); RunFrames()) {
        if (Time::UnscaledElapsed() >= end) return false;
    }
    return true;
}

void GameDriver::SetServiceBehavior(const std::string& service, ServiceBehavior behavior) {
    _behaviors[service] = behavior;
    if (_engine) Platform::Get().SetBehavior(service, behavior);
}

bool GameDriver::WasLogged(std::string_view text) const {
    return AnyOf(_log, [&](const std::string& line) { return Contains(line, text); });
}

void GameDriver::OnLog(const LogEntry& entry) {
    if (EchoLog) std::fprintf(stderr, "[%.2f] %s\n", Time::UnscaledElapsed(), entry.message.c_str());
    // At 2000 lines the oldest 1000 go, so WasLogged sees only the latest 1001 to 2000 after that.
    if (_log.size() == LOG_LINES_KEPT) _log.erase(_log.begin(), _log.begin() + LOG_LINES_KEPT / 2);
    _log.push_back(entry.message);
    bool allowed = AnyOf(_allowedErrors, [&](const std::string& text) { return Contains(entry.message, text); });
    // Only the first unexpected error is kept until it is thrown.
    if (entry.error && !entry.handled && !allowed && !_uncaught) _uncaught = entry.error;
}

void GameDriver::ThrowUncaughtError() {
    // Emptying the slot first lets a caller that catches the error go on without meeting it again.
    if (auto error = std::exchange(_uncaught, {})) throw Error("uncaught game error: " + error->ToString());
}

} // namespace zt
