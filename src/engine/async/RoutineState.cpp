/*
 * Moves one routine along: Step checks for cancellation, then for lost objects, then the wait, and
 * resumes the innermost frame. Once no frame is left to resume, the root's error is dealt with and
 * the frames are destroyed.
 */
#include "engine/async/RoutineState.h"

#include "engine/Log.h"

namespace zt {

void RoutineState::Step() {
    if (!root) return;
    if (IsCanceled()) return DestroyFrames();
    try {
        AbandonOrphanedFrames();
        if (innermost) {
            if (ready && !ready()) return;
            // Cleared before resuming, as the coroutine may set its next condition meanwhile.
            ready = nullptr;
            innermost->handle.resume();
            if (innermost) return;
        }
        root->RethrowError();
    } catch (...) {
        Fail(Error::Current());
    }
    DestroyFrames();
}

void RoutineState::AbandonOrphanedFrames() {
    // If A awaits B, B awaits C, and the objects of B and C are gone, B gets the error and A is
    // resumed to receive it.
    TaskFrame* outermost = nullptr;
    for (TaskFrame* frame = innermost; frame; frame = frame->caller) {
        if (frame->IsOrphaned()) outermost = frame;
    }
    if (!outermost) return;
    outermost->error = std::make_exception_ptr(Error(ErrorKind::Canceled, "The awaited task's object is gone"));
    innermost = outermost->caller;
    ready = nullptr;
}

void RoutineState::Fail(const Error& failure) {
    if (failure.TypeName() == ErrorKind::Canceled) return;
    if (awaited) {
        error = failure;
    } else {
        Log::Exception(failure);
    }
}

void RoutineState::DestroyFrames() {
    ready = nullptr;
    innermost = nullptr;
    if (root) std::exchange(root, nullptr)->handle.destroy();
}

} // namespace zt
