#pragma once

#include <vector>

#include "base/DateTime.h"

namespace zt {

class OffersSchedule;
class PurchaseOfferSettings;
struct OffersEntry;

// The offers of a new cycle at the active location: the best for each slot, in slot order. It changes nothing, and the
// same cycle start settles near-ties the same way.
std::vector<const PurchaseOfferSettings*> SelectOffers(const OffersSchedule& schedule, const OffersEntry& entry,
                                                       DateTime cycleStart);

} // namespace zt
