#pragma once

#include "base/BigDouble.h"

namespace zt {

// Each level costs `growth` times the one before, starting from `single`.
namespace TurbinePrices {

BigDouble OfLevels(BigDouble single, float growth, int levels);
int AffordableLevels(BigDouble single, float growth, BigDouble money);

} // namespace TurbinePrices

} // namespace zt
