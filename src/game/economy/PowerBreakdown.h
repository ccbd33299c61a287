/*
 * Holds the power that goes to each consumer, together with a sum taken once at construction.
 * Scaling leaves the original alone and returns a new breakdown.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

ZT_ENUM(PowerConsumerType, Surplus = -1, City, Lab, Factory);

// Power by consumer. Breakdowns compare by their totals alone.
class PowerBreakdown {
public:
    using Shares = OrderedMap<PowerConsumerType, BigDouble>;

    PowerBreakdown() = default;
    // A later pair replaces an earlier one of the same type.
    PowerBreakdown(std::initializer_list<std::pair<PowerConsumerType, BigDouble>> shares);
    explicit PowerBreakdown(Shares shares);

    const Shares& PowerByType() const { return _powerByType; }
    // A type without a share reads as the default value instead of failing.
    BigDouble GetPowerByType(PowerConsumerType type) const { return _powerByType.GetOr(type); }
    BigDouble Total() const { return _total; }
    std::string ToString() const { return _total.ToString(); }

    PowerBreakdown Multiply(BigDouble factor) const;
    PowerBreakdown Divide(BigDouble divisor) const;
    PowerBreakdown operator*(BigDouble factor) const { return Multiply(factor); }
    friend PowerBreakdown operator*(BigDouble factor, const PowerBreakdown& power) { return power.Multiply(factor); }
    PowerBreakdown operator/(BigDouble divisor) const { return Divide(divisor); }
    std::partial_ordering operator<=>(const PowerBreakdown& other) const { return _total <=> other._total; }
    // City 3 with Lab 1 equals City 2 with Factory 2, since both total 4.
    bool operator==(const PowerBreakdown& other) const { return _total == other._total; }

private:
    // Adds onto _total, so it must run just once per object, after the shares are set.
    void SumShares();

    Shares _powerByType;
    BigDouble _total;
};

} // namespace zt
