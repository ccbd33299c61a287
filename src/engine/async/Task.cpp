/*
 * Links coroutine frames into a chain of callers and makes the conditions they wait for. Awaiting
 * a task makes its frame the routine's innermost, and finishing hands that place back to the
 * caller. A Wait leaves its condition in the routine, whose Step tests it before resuming.
 */
#include "engine/async/Task.h"

#include "engine/Time.h"
#include "engine/async/RoutineState.h"

namespace zt {
namespace {

// Thirty frames of 1/60 s must count as half a second.
constexpr double TOLERANCE_SECONDS = 1e-6;

Wait After(double (*clock)(), double seconds) {
    return {[clock, end = clock() + seconds - TOLERANCE_SECONDS, frame = Time::Frame()] {
        // The frame test makes even a wait of 0 seconds last until the next frame. Written as "not
        // less", the clock test also lets a NaN duration end.
        return Time::Frame() > frame && !(clock() < end);
    }};
}

} // namespace

void TaskFrame::unhandled_exception() noexcept { error = std::current_exception(); }

bool TaskFrame::IsOrphaned() const { return self && !self->IsAlive(); }

std::coroutine_handle<> TaskFrame::CallFrom(TaskFrame& awaiting) {
    caller = &awaiting;
    routine = awaiting.routine;
    routine->innermost = this;
    return handle;
}

std::coroutine_handle<> TaskFrame::ReturnToCaller() noexcept {
    routine->innermost = caller;
    // Without a handle to go on with, control returns to Step. It ends the routine if there is no
    // caller; otherwise the next Step handles the cancellation or the lost object.
    if (!caller || caller->IsOrphaned() || routine->IsCanceled()) return std::noop_coroutine();
    return caller->handle;
}

void TaskFrame::WaitFor(std::function<bool()> ready) { routine->ready = std::move(ready); }

void TaskFrame::RethrowError() const {
    if (error) std::rethrow_exception(error);
}

Wait NextFrame() {
    return {[frame = Time::Frame()] { return Time::Frame() > frame; }};
}

Wait Seconds(double seconds) { return After(Time::Elapsed, seconds); }
Wait UnscaledSeconds(double seconds) { return After(Time::UnscaledElapsed, seconds); }
Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

Wait Until(std::function<bool()> condition, double timeoutSeconds) {
    // The timeout counts from this call, not from the await.
    return {[condition = std::move(condition), timeout = UnscaledSeconds(timeoutSeconds)] {
        return condition() || timeout.ready();
    }};
}

} // namespace zt
