#pragma once

#include "engine/Prelude.h"

namespace zt {

struct PremiumUnlockableSavedProperties {
    void Describe(Fields& fields) { FIELDS(IsUnlocked, AdsWatched); }

    bool IsUnlocked = false;
    int AdsWatched = 0;
};

// One granting of a product's one-time rewards.
struct PurchaseGrantData {
    void Describe(Fields& fields) { FIELDS(UID, ItemID, DateTime, AppVersion); }

    std::string UID;
    std::string ItemID;
    zt::DateTime DateTime;
    std::string AppVersion;
};

// The record of the items file. Nothing is ever removed from it.
struct PurchasedItemsSavedProperties {
    static constexpr char Key[] = "PurchasedItems";

    void Describe(Fields& fields) { FIELDS(Items, PremiumUnlockablesByID, ItemGrantByItemID); }

    // The store keys of the non-consumables that are owned.
    OrderedSet<std::string> Items;
    OrderedMap<std::string, PremiumUnlockableSavedProperties> PremiumUnlockablesByID;
    OrderedMap<std::string, std::vector<PurchaseGrantData>> ItemGrantByItemID;
};

} // namespace zt
