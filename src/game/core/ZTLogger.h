#pragma once

#include <string>

#include "base/Error.h"

namespace zt {

// Puts errors on record without their counting as a crash.
namespace ZTLogger {

inline constexpr char NON_FATAL_TYPE[] = "NonFatalException";
inline constexpr char NON_FATAL_PREFIX[] = "[NonFatal]";

void LogExceptionWithoutCallbacks(const Error& exception);
void LogNonFatalException(const std::string& message);
void LogNonFatalException(const std::string& message, const Error& exception);

} // namespace ZTLogger

} // namespace zt
