#pragma once

#include "base/Error.h"
#include "engine/async/Task.h"

namespace zt {

// The engine's side of a running routine.
struct RoutineState {
    ~RoutineState() { DestroyFrames(); }

    bool IsCanceled() const { return stopped || !owner.IsAlive(); }
    bool IsRunning() const { return root && !IsCanceled(); }
    // Resumes the routine if what it waits for has come.
    void Step();
    void DestroyFrames();

    Lifetime owner;
    TaskFrame* root = nullptr;
    TaskFrame* innermost = nullptr; // none once the root has returned
    std::function<bool()> ready;
    bool stopped = false;
    bool awaited = false;
    std::optional<Error> error; // kept for whoever awaits the routine

private:
    void AbandonOrphanedFrames();
    void Fail(const Error& failure);
};

} // namespace zt
