/*
 * Runs an engine by hand, frame by frame, in a temporary folder of its own. Log entries are
 * collected while it runs, and errors that nobody handled become test failures at teardown.
 */
#include "support/EngineTest.h"

#include <filesystem>

namespace zt {

EngineTest::EngineTest() {
    std::string folder = std::filesystem::temp_directory_path() / "zentara-test-XXXXXX";
    // `mkdtemp` writes the unique name over the six X's in place, so it needs the string's own
    // buffer.
    _options.dataFolder = mkdtemp(folder.data());
    _options.startTime = DateTime::Parse("2026-03-10T12:00:00");
    _options.loadConfiguration = false;
}

EngineTest::~EngineTest() {
    _engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_options.dataFolder, ignored);
}

void EngineTest::TearDown() {
    // Stopping first means the errors are read after the engine's last chance to log one.
    StopEngine();
    for (const Error& error : _uncaught) ADD_FAILURE() << "Uncaught: " << error.ToString();
}

void EngineTest::StartEngine() {
    _engine = std::make_unique<Engine>(_options);
    Log::Received().Subscribe(this, [this](const LogEntry& entry) {
        _log.push_back(entry.message);
        if (entry.error && !entry.handled) _uncaught.push_back(*entry.error);
    });
}

void EngineTest::StopEngine() {
    // The clock is read while the engine still exists, so that a later start continues from this
    // moment.
    if (_engine) _options.startTime = Time::Now();
    _engine.reset();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine->RunFrame(FRAME_SECONDS);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FRAME_SECONDS)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is checked before each frame and again at the end, so it must bear being
    // called repeatedly.
    for (double waited = 0; waited < timeoutSeconds && !condition(); waited += FRAME_SECONDS) RunFrames();
    return condition();
}

bool EngineTest::WasLogged(std::string_view part) const {
    return std::ranges::any_of(_log, [&](const std::string& line) { return line.find(part) != line.npos; });
}

std::string EngineTest::ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return Error::Current().Message();
    }
    return {};
}

} // namespace zt
