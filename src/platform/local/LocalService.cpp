/*
 * Lets a local service refuse a call by exception, and save the preferences in a way that logs a
 * failed write and lets the caller go on.
 */
#include "platform/local/LocalService.h"

#include "base/Error.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"

namespace zt {

void LocalService::ThrowIfRefused() const {
    if (_line.Behavior == ServiceBehavior::Refuse) throw Error(ErrorKind::InvalidOperation, _line.Refusal().Message);
}

void LocalService::Remember() const {
    try {
        Preferences::Save();
    } catch (const Error& error) {
        Log::Warning(fmt::format("The {} service could not store its state: {}", _line.Name(), error.Message()));
    }
}

} // namespace zt
