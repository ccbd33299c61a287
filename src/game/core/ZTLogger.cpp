/*
 * Passes errors to the log as handled ones.
 */
#include "game/core/ZTLogger.h"

#include "engine/Log.h"

namespace zt {

void ZTLogger::LogExceptionWithoutCallbacks(const Error& exception) { Log::HandledException(exception); }

void ZTLogger::LogNonFatalException(const std::string& message) {
    // ServicesBootstrapper looks for this type and prefix to tell non-fatal entries from crashes,
    // so both must stay in step with its tests.
    Log::HandledException({NON_FATAL_TYPE, NON_FATAL_PREFIX + message});
}

void ZTLogger::LogNonFatalException(const std::string& message, const Error& exception) {
    Log::HandledException({NON_FATAL_TYPE, NON_FATAL_PREFIX + message, exception});
}

} // namespace zt
