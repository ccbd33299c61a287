/*
 * Prices a run of levels as a geometric series, and solves the same series for the number of
 * levels that some money covers.
 */
#include "game/plant/TurbinePrices.h"

#include "base/Math.h"

namespace zt {

BigDouble TurbinePrices::OfLevels(BigDouble single, float growth, int levels) {
    if (levels == 1) return single;
    // Single 10, growth 2 and 3 levels give 10 * (8 - 1) / 1 = 70.
    return single * BigDouble((std::pow(static_cast<double>(growth), levels) - 1) / (growth - 1.f));
}

int TurbinePrices::AffordableLevels(BigDouble single, float growth, BigDouble money) {
    if (single > money) return 0;
    BigDouble base = growth;
    // The inverse: money 70 gives log(1 + 70 / 10) / log(2) = 3, and a part of a level is rounded
    // away.
    return FloorToInt(BigDouble::Log(1 + (base - 1) * money / single) / BigDouble::Log(base));
}

} // namespace zt
