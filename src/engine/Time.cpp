/*
 * Keeps the frame clocks and the wall clock of one run. BeginFrame opens each frame: it sets the
 * length that the deltas report and adds it to the sums. Now and UtcNow read the machine's clock
 * until SetWallClock injects a time, which both then return alike.
 */
#include "engine/Time.h"

#include <ctime>

#include "base/Math.h"
#include "engine/PerRun.h"

namespace zt {
namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

struct Clocks {
    double delta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    int64_t frame = 0;
    float scale = 1;
    std::optional<DateTime> injectedNow;
};

Clocks& State() { return PerRun<Clocks>(); }

DateTime MachineTime(bool local) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    // tm_gmtoff is the zone's distance from UTC in seconds, 7200 for UTC+2. If localtime_r fails,
    // the result is UTC.
    int64_t offset = local && localtime_r(&now.tv_sec, &parts) ? parts.tm_gmtoff : 0;
    return DateTime(UNIX_EPOCH_TICKS + (now.tv_sec + offset) * TICKS_PER_SECOND + now.tv_nsec / 100);
}

} // namespace

// Uses the scale at the moment of asking, whereas Elapsed has added the frame with the scale it
// began with.
float Time::Delta() { return static_cast<float>(State().delta * State().scale); }
float Time::UnscaledDelta() { return static_cast<float>(State().delta); }
double Time::Elapsed() { return State().elapsed; }
double Time::UnscaledElapsed() { return State().unscaledElapsed; }
int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = scale; }

DateTime Time::Now() { return State().injectedNow ? *State().injectedNow : MachineTime(true); }
DateTime Time::UtcNow() { return State().injectedNow ? *State().injectedNow : MachineTime(false); }

void Time::BeginFrame(double seconds) {
    Clocks& clocks = State();
    ++clocks.frame;
    clocks.delta = seconds;
    clocks.elapsed += seconds * clocks.scale;
    clocks.unscaledElapsed += seconds;
    if (clocks.injectedNow) {
        // The injected clock ignores the scale and moves by whole ticks: a frame of 1/60 s adds
        // 166,667.
        clocks.injectedNow = DateTime(clocks.injectedNow->Ticks() + ToInt64(std::round(seconds * TICKS_PER_SECOND)));
    }
}

void Time::SetWallClock(std::optional<DateTime> now) { State().injectedNow = now; }

} // namespace zt
