/*
 * Wraps messages and errors in a LogEntry and raises it to the run's listeners. From another
 * thread the entry is queued first, so the call returns before anyone has heard it.
 */
#include "engine/Log.h"

#include <cstdio>

#include "engine/PerRun.h"
#include "engine/async/MainThread.h"

namespace zt {
namespace {

void Publish(const LogEntry& entry) {
    // The lambda copies the entry, because the caller's temporary is gone when the queue runs.
    if (!MainThread::IsCurrent()) return MainThread::Enqueue([entry] { Publish(entry); });
    try {
        Log::Received().Raise(entry);
    } catch (...) {
        // Logging this one could go round for ever.
        std::fprintf(stderr, "A log listener failed: %s\n", Error::Current().ToString().c_str());
    }
}

} // namespace

void Log::Info(std::string message) { Publish({LogType::Info, std::move(message)}); }
void Log::Warning(std::string message) { Publish({LogType::Warning, std::move(message)}); }
void Log::Error(std::string message) { Publish({LogType::Error, std::move(message)}); }
void Log::Exception(const zt::Error& error) { Publish({LogType::Exception, error.ToString(), error}); }
void Log::HandledException(const zt::Error& error) { Publish({LogType::Exception, error.ToString(), error, true}); }

// The event belongs to the run, so listeners have to subscribe again in the next one.
Event<LogEntry>& Log::Received() { return PerRun<Event<LogEntry>>(); }

} // namespace zt
