#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace zt {

// A handle to a started task. Dropping it leaves the task running; awaiting it waits for the end and takes over the
// task's error, which is otherwise logged as uncaught.
class Routine {
public:
    struct Awaiter : Wait {
        void await_resume() const;
        std::shared_ptr<RoutineState> state;
    };

    Routine() = default;

    // Runs the task up to its first wait. It is cancelled when its owner is destroyed.
    template <class T>
    static Routine Start(const Object* owner, Task<T> task) {
        return Routine(owner, task.Release());
    }

    bool IsRunning() const;
    void Stop();
    Awaiter operator co_await() const;

    static void StopAllOf(const Object* owner);

    // For the engine.
    static void StepAll();
    static void StopAll();

private:
    Routine(const Object* owner, TaskFrame* root);
    std::shared_ptr<RoutineState> _state;
};

} // namespace zt
