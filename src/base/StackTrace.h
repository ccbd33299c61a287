#pragma once

#include <string>

namespace zt {

// The calls that led here, one a line, as addresses that addr2line resolves.
std::string StackTrace();

} // namespace zt
