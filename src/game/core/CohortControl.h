#pragma once

#include "engine/Prelude.h"

namespace zt {

// Puts players into stable percentage groups for experiments.
namespace CohortControl {

bool IsInCohort(const std::string& userId, const std::string& experimentId, double percent, const std::string& version);
// For the cloud's player id, once that is known.
Task<bool> IsInCohortAsync(std::string experimentId, double percent, std::string version);
// From 0 to 9999.
int StableBucket(std::string_view text);

} // namespace CohortControl

} // namespace zt
