#pragma once

#include "engine/Prelude.h"

namespace zt {

struct ConversionResult;

// Tells the player how the conversion of an older save went, and what is new.
namespace NewVersionPrompt {

std::string TextOf(const ConversionResult& result);
// Done when the last page has been dismissed. The pages are: always, for saves before 0.7, for converted items.
Task<> Show(ConversionResult result, std::vector<Prefab> pages);

} // namespace NewVersionPrompt

} // namespace zt
