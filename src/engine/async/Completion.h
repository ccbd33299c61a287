#pragma once

#include <memory>

#include "base/Error.h"
#include "engine/async/Task.h"

namespace zt {

// An answer that comes later. Copies share it, any number of tasks can await it, and only the first answer counts.
template <class T = void>
class Completion {
public:
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

    struct Awaiter : Wait {
        T await_resume() const { return static_cast<T>(completion.Result()); }
        Completion completion;
    };

    void SetResult(Value value = {}) const {
        if (!IsDone()) _answer->value = std::move(value);
    }
    void SetError(const Error& error) const {
        if (!IsDone()) _answer->error = error;
    }

    bool IsDone() const { return _answer->value || _answer->error; }
    bool IsFailed() const { return _answer->error.has_value(); }
    // Throws the error of a failed one.
    const Value& Result() const {
        if (_answer->error) throw *_answer->error;
        if (!_answer->value) throw Error(ErrorKind::InvalidOperation, "There is no answer yet");
        return *_answer->value;
    }

    Awaiter operator co_await() const {
        return {{[completion = *this] { return completion.IsDone(); }}, *this};
    }
    // Waits for the answer at most so many unscaled seconds; IsDone then tells which came first.
    Wait OrTimeout(double seconds) const {
        return Until([completion = *this] { return completion.IsDone(); }, seconds);
    }

private:
    struct Answer {
        std::optional<Value> value;
        std::optional<Error> error;
    };
    std::shared_ptr<Answer> _answer = std::make_shared<Answer>();
};

} // namespace zt
