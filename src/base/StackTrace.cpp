/*
 * Returns up to 31 callers as text, each after a newline, skipping frame 0, which is StackTrace
 * itself.
 */
#include "base/StackTrace.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace zt {

std::string StackTrace() {
    std::array<void*, 32> frames{};
    int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names share one malloc block, so a single free suffices; null leaves the trace empty.
    std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int i = 1; names && i < count; ++i) trace.append("\n").append(names.get()[i]);
    return trace;
}

} // namespace zt
