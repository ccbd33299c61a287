/*
 * Defines the saved records of prestiges, location starts, boosts and purchase offers, and the
 * type that collects them. The Log methods append or update entries stamped with the current time,
 * and the Get methods read them by location or offer. The list of prestiges is the source from
 * which a private index by location is derived.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class Location;
class PurchaseOfferSettings;
struct Boost;
enum class BoostAttribute;

struct PrestigeHistoryEntry {
    void Describe(Fields& fields);

    int LocationID = 0;
    BigDouble Amount;
    // Qualified because the member shares its type's name, which would otherwise change meaning
    // inside the struct.
    zt::DateTime DateTime;
};

// A copy of the boost's attribute and base amount at activation, with the time, so later changes
// to the boost do not alter the history.
struct ActivatedOneTimeBoostEntry {
    void Describe(Fields& fields);

    // The enum is only forward-declared here, so no enumerator can be named; the braces give it
    // the value zero.
    BoostAttribute Att{};
    BigDouble Amnt;
    DateTime DT;
};

struct LocationHistoryEntry {
    void Describe(Fields& fields);

    DateTime StartDate;
    // None until the first boost.
    std::optional<OrderedMap<std::string, ActivatedOneTimeBoostEntry>> ActivatedOneTimeBoosts;
};

// One record per offer UID, covering all its showings and purchases. The two times keep their
// default values until the matching event is logged.
struct PurchaseOfferHistoryEntry {
    void Describe(Fields& fields);

    DateTime LastOffered;
    DateTime LastPurchased;
    int TimesOfferedSinceLastPurchase = 0;
    int TimesPurchased = 0;
};

// What happened across all runs and locations. It survives every prestige.
struct HistoricalStatsSavedProperties {
    void Describe(Fields& fields);

    void LogPrestige(const Location& location, BigDouble prestigeAmount);
    void LogLocationStart(const Location& location);
    void LogPrestigeToNobelConversion() { ++PrestigeToNobelConversions; }
    void LogPurchaseOfferOffered(const PurchaseOfferSettings& purchaseOfferSettings);
    void LogPurchaseOfferPurchased(const PurchaseOfferSettings& purchaseOffer);
    // Throws if the location was never started.
    void LogOneTimeBoost(int locationID, const Boost& boost);

    // Returns the number of prestiges at the location, zero if there were none, and not the
    // entries themselves.
    int GetPrestigeHistoryForLocation(int locationID) const;
    // The latest start.
    std::optional<DateTime> GetLocationStartTime(int locationID) const;
    int GetLocationTimesStarted(int locationID) const;
    // Null for an offer that was never made.
    const PurchaseOfferHistoryEntry* TryGetPurchaseOfferHistoryEntry(
        const PurchaseOfferSettings& purchaseOfferSettings) const;
    // None for a location without a history.
    std::optional<std::vector<ActivatedOneTimeBoostEntry>> GetOneTimeBoosts(int locationID, BoostAttribute attribute,
                                                                            bool lastLocationEntryOnly) const;

    // Needed after any direct change to PrestigeHistory; LogPrestige and Load already keep the
    // index current.
    void UpdatePrestigeHistoryDictionary();
    void Load(const HistoricalStatsSavedProperties& historicalStats);
    // Returns this very object, not a snapshot, so later logging shows through the reference.
    const HistoricalStatsSavedProperties& GetSavedProperties() const { return *this; }

    // In the order logged, across all locations. Being public, it can be changed without the index
    // noticing.
    std::vector<PrestigeHistoryEntry> PrestigeHistory;
    int PrestigeToNobelConversions = 0;
    // Oldest first.
    OrderedMap<int, std::vector<LocationHistoryEntry>> LocationHistory;

private:
    OrderedMap<std::string, PurchaseOfferHistoryEntry> _purchaseOfferHistory;
    // Derived from PrestigeHistory and not saved.
    OrderedMap<int, std::vector<PrestigeHistoryEntry>> _prestigeByLocationDict;
};

} // namespace zt
