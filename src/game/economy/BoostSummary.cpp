/*
 * Combines the boosts on one target into a single effect. GetBoostByOperation reduces the entries
 * of one operation to a number, and ApplyBoost applies the four numbers to a base value. Merge and
 * Factor return new summaries and leave their sources unchanged.
 */
#include "game/economy/BoostSummary.h"

namespace zt {

std::weak_ordering BoostEntry::operator<=>(const BoostEntry& other) const {
    if (Operation != other.Operation) return Operation <=> other.Operation;
    if (std::isnan(Amount) || std::isnan(other.Amount)) return std::isnan(other.Amount) <=> std::isnan(Amount);
    // Yields a weak ordering, which comparing the floats directly would not; NaN is already dealt
    // with. For 1 against 2, false <=> true gives less.
    return (Amount > other.Amount) <=> (Amount < other.Amount);
}

BoostSummary::BoostSummary(zt::BoostAttribute attribute, std::vector<BoostEntry> entries)
    : BoostEntries(std::move(entries)), BoostAttribute(attribute) {}

BoostSummary::BoostSummary(ZTResourceTypes target, std::vector<BoostEntry> entries)
    : BoostEntries(std::move(entries)), BoostResourceTarget(target) {}

float BoostSummary::GetBoostByOperation(Operation operation) const {
    float value = operation == Operation::Reduction ? 1 : 0;
    bool isFirst = true;
    for (const BoostEntry& entry : BoostEntries) {
        if (entry.Operation != operation) continue;
        if (operation == Operation::Reduction) {
            // Reductions multiply what is left: 0.2 and 0.5 leave 0.8 x 0.5 = 0.4.
            value *= 1 - entry.Amount;
        } else {
            // Multipliers add their gains: 1.5 and 2 make 2.5.
            value += operation == Operation::Multiply && !isFirst ? entry.Amount - 1 : entry.Amount;
        }
        isFirst = false;
    }
    return value;
}

BigDouble BoostSummary::ApplyBoost(BigDouble base) const {
    BigDouble value = base + GetBoostByOperation(Operation::Add) - GetBoostByOperation(Operation::Substract);
    float multiplier = GetBoostByOperation(Operation::Multiply);
    // The floor of 1 also covers a summary without multipliers, whose value is 0. A base of 100
    // with 20 added, multipliers 1.5 and 2 and a reduction of 0.2 gives 120 x 2.5 x 0.8 = 240.
    return value * (multiplier < 1 ? 1 : multiplier) * GetBoostByOperation(Operation::Reduction);
}

BoostSummary BoostSummary::Merge(const BoostSummary& other) const {
    // An empty summary merges with any other, whatever its target.
    if (BoostEntries.empty()) return other;
    if (other.BoostEntries.empty()) return *this;

    bool hasAttribute = BoostAttribute != zt::BoostAttribute::None;
    bool sameAttribute = hasAttribute && BoostAttribute == other.BoostAttribute;
    bool sameTarget = BoostResourceTarget != ZTResourceTypes::NA && BoostResourceTarget == other.BoostResourceTarget;
    if (!sameAttribute && !sameTarget)
        throw Error(ErrorKind::InvalidOperation, "Summaries are not compatible for merging.");

    std::vector<BoostEntry> entries = BoostEntries;
    entries.insert(entries.end(), other.BoostEntries.begin(), other.BoostEntries.end());
    return hasAttribute ? BoostSummary(BoostAttribute, entries) : BoostSummary(BoostResourceTarget, entries);
}

BoostSummary BoostSummary::Factor(float multiplier) const {
    BoostSummary scaled = *this;
    // Scales the whole amount, not the gain: a multiplier of 1.5 with a factor of 2 becomes 3.
    for (BoostEntry& entry : scaled.BoostEntries) entry.Amount *= multiplier;
    return scaled;
}

} // namespace zt
