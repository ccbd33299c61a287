#pragma once

#include <string>

#include "base/Error.h"

namespace zt {

// What the player is told when a save does not reach the disk. `unsaved` says what is at stake, such as "Your
// prestige"; the game's own words are used when it is empty.
std::string DescribeSaveTrouble(const Error& error, const std::string& unsaved, float retrySeconds);

inline constexpr char SAVED_AGAIN_LINE[] = "Your progress is saved again.";

} // namespace zt
