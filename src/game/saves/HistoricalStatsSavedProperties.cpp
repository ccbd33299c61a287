/*
 * Records prestiges, location starts, one-time boosts and purchase offers with their times, and
 * answers questions about them. Prestiges are kept twice: in a list that is described for saving,
 * and in an index by location that is rebuilt from that list. Boosts hang on the latest start of
 * their location, so LogLocationStart has to come before LogOneTimeBoost.
 */
#include "game/saves/HistoricalStatsSavedProperties.h"

#include "base/Guid.h"
#include "game/economy/Boost.h"
#include "game/economy/Location.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

void PrestigeHistoryEntry::Describe(Fields& fields) { FIELDS(LocationID, Amount, DateTime); }

void ActivatedOneTimeBoostEntry::Describe(Fields& fields) { FIELDS(Att, Amnt, DT); }

void LocationHistoryEntry::Describe(Fields& fields) { FIELDS(StartDate, ActivatedOneTimeBoosts); }

void PurchaseOfferHistoryEntry::Describe(Fields& fields) {
    FIELDS(LastOffered, LastPurchased, TimesOfferedSinceLastPurchase, TimesPurchased);
}

// The index by location is left out because it can be derived from PrestigeHistory; Load rebuilds
// it.
void HistoricalStatsSavedProperties::Describe(Fields& fields) {
    FIELDS(PrestigeHistory, PrestigeToNobelConversions, LocationHistory, _purchaseOfferHistory);
}

void HistoricalStatsSavedProperties::LogPrestige(const Location& location, BigDouble prestigeAmount) {
    PrestigeHistory.push_back({location.ID(), prestigeAmount, Time::Now()});
    // Keeps the index in step with the list, or GetPrestigeHistoryForLocation would miss this
    // prestige until the next rebuild.
    _prestigeByLocationDict[location.ID()].push_back(PrestigeHistory.back());
}

void HistoricalStatsSavedProperties::LogLocationStart(const Location& location) {
    // Adds an entry for every start instead of replacing the last one, so the number of entries is
    // the number of starts.
    LocationHistory[location.ID()].push_back({.StartDate = Time::Now()});
}

void HistoricalStatsSavedProperties::LogPurchaseOfferOffered(const PurchaseOfferSettings& purchaseOfferSettings) {
    // The first offer creates the entry with zero counts.
    PurchaseOfferHistoryEntry& entry = _purchaseOfferHistory[purchaseOfferSettings.UID];
    ++entry.TimesOfferedSinceLastPurchase;
    entry.LastOffered = Time::Now();
}

void HistoricalStatsSavedProperties::LogPurchaseOfferPurchased(const PurchaseOfferSettings& purchaseOffer) {
    PurchaseOfferHistoryEntry& entry = _purchaseOfferHistory[purchaseOffer.UID];
    entry.LastPurchased = Time::Now();
    // Three offers, a purchase and one more offer take this count to 3, 0 and 1, while
    // TimesPurchased ends at 1.
    entry.TimesOfferedSinceLastPurchase = 0;
    ++entry.TimesPurchased;
}

void HistoricalStatsSavedProperties::LogOneTimeBoost(int locationID, const Boost& boost) {
    // Also guards the at() and back() below, which need an existing, non-empty list of starts.
    if (GetLocationTimesStarted(locationID) == 0) {
        throw Error(ErrorKind::InvalidOperation, Format("No location history entry for location ID {0}", locationID));
    }
    auto& boosts = LocationHistory.at(locationID).back().ActivatedOneTimeBoosts;
    if (!boosts) boosts.emplace();
    (*boosts)[ReplaceAll(NewGuid(Chance()), "-", "")] = {boost.BoostAttribute, boost.BaseFloatAmount, Time::Now()};
}

int HistoricalStatsSavedProperties::GetPrestigeHistoryForLocation(int locationID) const {
    auto* prestiges = _prestigeByLocationDict.Find(locationID);
    return prestiges ? static_cast<int>(prestiges->size()) : 0;
}

// Gives none for a location never started, so callers need not ask for the count first.
std::optional<DateTime> HistoricalStatsSavedProperties::GetLocationStartTime(int locationID) const {
    if (GetLocationTimesStarted(locationID) == 0) return {};
    return LocationHistory.at(locationID).back().StartDate;
}

int HistoricalStatsSavedProperties::GetLocationTimesStarted(int locationID) const {
    auto* starts = LocationHistory.Find(locationID);
    return starts ? static_cast<int>(starts->size()) : 0;
}

const PurchaseOfferHistoryEntry* HistoricalStatsSavedProperties::TryGetPurchaseOfferHistoryEntry(
    const PurchaseOfferSettings& purchaseOfferSettings) const {
    return _purchaseOfferHistory.Find(purchaseOfferSettings.UID);
}

// None means that the location has no history at all; an empty list means that it has one, but no
// boost of this attribute.
std::optional<std::vector<ActivatedOneTimeBoostEntry>> HistoricalStatsSavedProperties::GetOneTimeBoosts(
    int locationID, BoostAttribute attribute, bool lastLocationEntryOnly) const {
    auto* starts = LocationHistory.Find(locationID);
    if (!starts) return {};
    std::vector<ActivatedOneTimeBoostEntry> found;
    for (const LocationHistoryEntry& start : *starts) {
        // Compares addresses, not contents, to recognise the latest start. Of three starts, the
        // flag skips the first two even if they hold matching boosts.
        if (!start.ActivatedOneTimeBoosts || (lastLocationEntryOnly && &start != &starts->back())) continue;
        for (const auto& [id, boost] : *start.ActivatedOneTimeBoosts) {
            if (boost.Att == attribute) found.push_back(boost);
        }
    }
    return found;
}

void HistoricalStatsSavedProperties::UpdatePrestigeHistoryDictionary() {
    // Clearing first makes a repeated call harmless; otherwise each prestige would be counted
    // again.
    _prestigeByLocationDict.clear();
    for (const PrestigeHistoryEntry& entry : PrestigeHistory)
        _prestigeByLocationDict[entry.LocationID].push_back(entry);
}

// Replaces everything recorded so far, then rebuilds the index, because a source read from a save
// has a list but no filled index.
void HistoricalStatsSavedProperties::Load(const HistoricalStatsSavedProperties& historicalStats) {
    *this = historicalStats;
    UpdatePrestigeHistoryDictionary();
}

} // namespace zt
