#pragma once

#include <optional>
#include <string>

#include "base/Error.h"
#include "base/Event.h"

namespace zt {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::optional<Error> error;
    // The code caught this error itself and only wants it on record.
    bool handled = false;
};

// Callable from any thread; listeners always hear on the main one.
namespace Log {

void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
// An error that nothing caught.
void Exception(const zt::Error& error);
void HandledException(const zt::Error& error);

Event<LogEntry>& Received();

} // namespace Log

// Runs the call, and logs its error instead of passing it on.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(Error::Current());
    }
}

} // namespace zt
