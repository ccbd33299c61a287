/*
 * Builds breakdowns and scales them by making new ones, so that each total is summed from its own
 * shares.
 */
#include "game/economy/PowerBreakdown.h"

namespace zt {

PowerBreakdown::PowerBreakdown(std::initializer_list<std::pair<PowerConsumerType, BigDouble>> shares) {
    for (const auto& [type, power] : shares) _powerByType[type] = power;
    SumShares();
}

PowerBreakdown::PowerBreakdown(Shares shares) : _powerByType(std::move(shares)) { SumShares(); }

void PowerBreakdown::SumShares() {
    for (const auto& [type, power] : _powerByType) _total += power;
}

PowerBreakdown PowerBreakdown::Multiply(BigDouble factor) const {
    Shares scaled = _powerByType;
    for (auto& [type, power] : scaled) power *= factor;
    return PowerBreakdown(std::move(scaled));
}

PowerBreakdown PowerBreakdown::Divide(BigDouble divisor) const {
    if (divisor == 0) throw Error("DivideByZeroException", "Power cannot be divided by zero");
    // Scales by the reciprocal: dividing by 4 multiplies each share by 0.25, and the new total is
    // summed from the results.
    return Multiply(1 / divisor);
}

} // namespace zt
