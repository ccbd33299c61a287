#pragma once

#include "game/economy/Boost.h"

namespace zt {

struct BoostEntry {
    BoostEntry() = default;
    BoostEntry(float amount, zt::Operation operation) : Amount(amount), Operation(operation) {}
    explicit BoostEntry(const Boost& boost) : BoostEntry(boost.BaseFloatAmount, boost.BoostOperation) {}
    static BoostEntry Empty() { return {}; }

    // By operation, then by amount; NaN equals NaN and comes first.
    std::weak_ordering operator<=>(const BoostEntry& other) const;
    bool operator==(const BoostEntry& other) const { return (*this <=> other) == 0; }

    float Amount = 0;
    zt::Operation Operation = zt::Operation::Add;
};

// The boosts in force on one attribute or one resource.
struct BoostSummary {
    BoostSummary() = default;
    BoostSummary(zt::BoostAttribute attribute, std::vector<BoostEntry> entries);
    BoostSummary(ZTResourceTypes target, std::vector<BoostEntry> entries);
    static BoostSummary Empty() { return {}; }

    // Without entries of that operation: 1 for Reduction, 0 for the others.
    float GetBoostByOperation(Operation operation) const;
    // (base + added - subtracted) x max(1, 1 + sum of (multiplier - 1)) x product of (1 - reduction).
    BigDouble ApplyBoost(BigDouble base) const;
    BoostType GetBoostType() const { return BoostTypeOf(BoostAttribute, BoostResourceTarget); }
    BoostSummary Merge(const BoostSummary& other) const;
    BoostSummary Factor(float multiplier) const;

    std::vector<BoostEntry> BoostEntries;
    zt::BoostAttribute BoostAttribute = zt::BoostAttribute::None;
    ZTResourceTypes BoostResourceTarget = ZTResourceTypes::NA;
};

} // namespace zt
