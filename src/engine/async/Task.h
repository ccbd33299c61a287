#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "base/Object.h"

namespace zt {

struct RoutineState;

// One coroutine call in a routine's chain of awaits.
struct TaskFrame {
    struct Finish {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return frame->ReturnToCaller(); }
        void await_resume() noexcept {}
        TaskFrame* frame;
    };

    TaskFrame() = default;
    // A member coroutine is handed its object first; remembering it keeps the frame from outliving `this`.
    template <class First, class... Rest>
    explicit TaskFrame(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>) self = first.GetLifetime();
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept;

    bool IsOrphaned() const;
    std::coroutine_handle<> CallFrom(TaskFrame& awaiting);
    std::coroutine_handle<> ReturnToCaller() noexcept;
    void WaitFor(std::function<bool()> ready);
    void RethrowError() const;

    std::coroutine_handle<> handle;
    RoutineState* routine = nullptr;
    TaskFrame* caller = nullptr;
    std::optional<Lifetime> self;
    std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() {}
    void Take() {}
};

// A coroutine. It does nothing until it is awaited, or started on an owner (see Routine).
// Take parameters by value, and never make a capturing lambda a coroutine.
// When the object of an awaited member coroutine goes, its caller gets an ErrorKind::Canceled error, which ends the
// routine quietly unless it is caught.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        using TaskResult<T>::TaskResult;
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Task() {
        if (_frame) _frame->handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        return _frame->CallFrom(awaiting.promise());
    }
    T await_resume() {
        _frame->RethrowError();
        return _frame->Take();
    }

    TaskFrame* Release() { return std::exchange(_frame, nullptr); }

private:
    explicit Task(promise_type* frame) : _frame(frame) {}
    promise_type* _frame;
};

// What a task awaits besides other tasks: a condition, tested now and then once a frame.
struct [[nodiscard]] Wait {
    bool await_ready() const { return ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        awaiting.promise().WaitFor(std::move(ready));
    }
    void await_resume() const {}

    std::function<bool()> ready;
};

Wait NextFrame();
// Both wait at least one frame.
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
// Goes on at once when the condition already holds.
Wait Until(std::function<bool()> condition);
// The same, giving up after so many unscaled seconds.
Wait Until(std::function<bool()> condition, double timeoutSeconds);

} // namespace zt
