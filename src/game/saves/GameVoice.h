#pragma once

#include <optional>
#include <string>

namespace zt {

// A line about the game itself, such as save trouble, spoken by the first scientist. It never throws: a line that
// cannot be shown is not worth a crash.
void SayInGameVoice(const std::string& line, std::optional<int> seconds = {});
// The same, for callers that report a line that cannot be shown in words of their own.
void SayInGameVoiceOrThrow(const std::string& line, std::optional<int> seconds = {});

} // namespace zt
