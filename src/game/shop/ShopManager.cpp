/*
 * Keeps the shops' timed offers current: it finds the schedule entry in force, starts a new cycle
 * when there is none, the old one has run out or a refresh is forced, and hands the resulting
 * subset to the shop's listeners. Location changes, clock ticks, prestige resets and forced
 * refreshes all lead to SetCurrentOfferShcedule. A saved offer is shared between its cycle and the
 * UID index, so a cycle must be taken out of the index before it is dropped or refilled.
 */
#include "game/shop/ShopManager.h"

#include "game/core/GameClock.h"
#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/OfferSelection.h"
#include "game/shop/config/OffersSchedule.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

namespace {

HistoricalStatsSavedProperties& History() { return *GameManager::Instance()->HistoricalStats; }

DateTime RequireStartTime(int locationID) {
    std::optional<DateTime> start = History().GetLocationStartTime(locationID);
    if (!start) throw Error(ErrorKind::InvalidOperation, Format("No start time for location {0}", locationID));
    return *start;
}

} // namespace

void ShopManager::Initialize() {
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(
        this, [this](Location* location) { GenerateLocationOffers(location->LocationAsset); });
    GameManager::Instance()->GameClock->GameTickPassed.Subscribe(this, &ShopManager::OnGameTickPassed);
}

// A null record starts an empty one. No listener is told here: ticks skip a shop without a
// displayed subset, so offers reappear only once they are generated again.
void ShopManager::Load(std::shared_ptr<ShopManagerSavedProperties> saved) {
    _offersUIDToSavedProperties.clear();
    // The subsets on display belong to the game that is being replaced.
    _currentOffersSavedProperties.clear();
    _savedProperties = saved ? std::move(saved) : std::make_shared<ShopManagerSavedProperties>();
    for (auto& [locationID, cycles] : _savedProperties->LocationsShopScheduleSavedProperties) {
        for (auto& [scheduleUID, cycle] : cycles) {
            // Null cycles and null offers are repaired first, because the code after this
            // dereferences both unchecked.
            if (!cycle) cycle = std::make_shared<Cycle>();
            std::erase(cycle->PurchaseOffersSavedProperties, nullptr);
            for (const auto& offer : cycle->PurchaseOffersSavedProperties) {
                if (_offersUIDToSavedProperties.contains(offer->UID)) {
                    ZTLogger::LogExceptionWithoutCallbacks(
                        Error("Offer " + offer->UID + " already in _offersUIDToSavedProperties"));
                }
                _offersUIDToSavedProperties[offer->UID] = offer;
            }
        }
    }
}

void ShopManager::ResetLocation(const LocationAsset* location, const PrestigeResetSettings* resetSettings) {
    if (!resetSettings->ShouldReset(ResettableType::Shop)) return;
    auto& locations = _savedProperties->LocationsShopScheduleSavedProperties;
    if (const auto* cycles = locations.Find(location->ID)) {
        // The index must be emptied first: CreateSavedOffer does not overwrite an entry, so a UID
        // offered again would stay tied to the old, perhaps claimed, record.
        for (const auto& [scheduleUID, cycle] : *cycles) RemoveFromIndex(*cycle);
        locations.erase(location->ID);
    }
    GenerateLocationOffers(location);
}

void ShopManager::GenerateLocationOffers(const LocationAsset* location) {
    for (const auto& shop : location->LocationShopSettings) SetCurrentOfferShcedule(shop, location->ID, false);
}

void ShopManager::GenerateAllAcvtivatedLocationOffers(const std::vector<Ref<LocationAsset>>& locations) {
    for (const auto& location : locations) {
        // RequireStartTime would throw for a location that was never started, and so end the loop
        // early.
        if (History().GetLocationStartTime(location->ID)) GenerateLocationOffers(location);
    }
}

void ShopManager::ForceRefreshOfferSchedule(const ShopSettings* shop, int locationID) {
    SetCurrentOfferShcedule(shop, locationID, true);
}

void ShopManager::SetCurrentOfferShcedule(const ShopSettings* shop, int locationID, bool forceRefresh) {
    const OffersEntry* entry = GetCurrentFullOffersEntry(shop, locationID);
    Cycle* cycle = FindCycle(shop, locationID);
    auto& locations = _savedProperties->LocationsShopScheduleSavedProperties;
    if (!entry) {
        if (cycle) {
            RemoveFromIndex(*cycle);
            locations.at(locationID).erase(shop->RewardsSchedule->UID);
        }
        return _shopOffersSubscribers[shop].Raise(OfferSubset::Empty());
    }

    const OffersSchedule& schedule = *shop->RewardsSchedule;
    bool shouldRefresh = !cycle || forceRefresh || HasOffersScheduleExpired(*cycle, *entry);
    // Nothing new to show, so listeners are not called. After Load the subset is absent, and the
    // saved offers go back on display without a new selection.
    if (!shouldRefresh && _currentOffersSavedProperties.contains(shop)) return;
    if (!cycle) {
        cycle = locations[locationID].Add(schedule.UID, std::make_shared<Cycle>()).get();
        // Holds until RefreshSavedOffers sets the cycle's own start; if that fails, expiry is
        // counted from the location's start.
        cycle->CycleStartTime = RequireStartTime(locationID);
    }

    // Built before any refresh, so that a failed one still leaves the saved offers to display.
    OfferSubset subset = GetCurrentSavedOffersSubset(*entry, cycle->PurchaseOffersSavedProperties);
    if (shouldRefresh) {
        try {
            // A forced refresh runs its full length from now, while a scheduled one is aligned to
            // the last midnight or noon. With a one-day entry at 15:45, the forced cycle ends at
            // 15:45 tomorrow and the scheduled one at 12:00 tomorrow.
            DateTime cycleStart = forceRefresh ? Time::Now() : GetCurrentOfferStartTime(schedule);
            subset = RefreshSavedOffers(schedule, *entry, *cycle, cycleStart);
        } catch (...) {
            // The error stops here. After a failed selection an expired cycle keeps its old start
            // time, so the next tick at this location tries again.
            ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        }
    }
    _currentOffersSavedProperties[shop] = subset;
    _shopOffersSubscribers[shop].Raise(subset);
}

OfferSubset ShopManager::GetCurrentOffersSubset(const ShopSettings* shop, int /*locationID*/) const {
    return _currentOffersSavedProperties.GetOr(shop);
}

ShopManager::Cycle* ShopManager::FindCycle(const ShopSettings* shop, int locationID) const {
    const auto* cycles = _savedProperties->LocationsShopScheduleSavedProperties.Find(locationID);
    return cycles && shop->RewardsSchedule ? cycles->GetOr(shop->RewardsSchedule->UID).get() : nullptr;
}

// Adds up the entries' lengths from the location's start and returns the first whose end has not
// passed. With entries of 3 and 4 days, day 5 is past the first end (3) but within the second (7),
// so the second is returned. A repeatable schedule returns its first entry whatever the date.
const OffersEntry* ShopManager::GetCurrentFullOffersEntry(const ShopSettings* shop, int locationID) {
    DateTime end = RequireStartTime(locationID);
    if (!shop->RewardsSchedule) return nullptr;
    for (const OffersEntry& entry : shop->RewardsSchedule->ScheduleEntry) {
        end = end.AddDays(entry.DaysUntilNextEntry);
        if (shop->RewardsSchedule->IsRepeatable || Time::Now() <= end) return &entry;
    }
    return nullptr;
}

DateTime ShopManager::GetCurrentOfferStartTime(const OffersSchedule& schedule) {
    if (!schedule.IsRepeatable) {
        throw Error(ErrorKind::NotImplemented,
                    "GetCurrentOfferStartTime not yet implemented for non-repeatable schedules");
    }
    if (schedule.ScheduleEntry.empty()) throw Error(ErrorKind::InvalidOperation, "ScheduleEntry is empty.");
    if (schedule.ScheduleEntry.front().DaysUntilNextEntry <= 0) {
        throw Error(ErrorKind::InvalidOperation, "DaysUntilNextEntry must be > 0.");
    }
    DateTime now = Time::Now();
    // Rounds down to the half day: 09:30 gives 00:00 and 15:45 gives 12:00 of the same date.
    return now.Date().AddHours(now.Hour() < 12 ? 0 : 12);
}

bool ShopManager::HasOffersScheduleExpired(const Cycle& cycle, const OffersEntry& entry) {
    // Strictly below zero, so a cycle at its exact end still counts as running, in step with the
    // <= in GetCurrentFullOffersEntry.
    return GetTimeToNextOffer(cycle, entry) < TimeSpan::Zero();
}

TimeSpan ShopManager::GetTimeToNextOffer(const Cycle& cycle, const OffersEntry& entry) {
    return cycle.CycleStartTime.AddDays(entry.DaysUntilNextEntry) - Time::Now();
}

OfferSubset ShopManager::GetCurrentSavedOffersSubset(const OffersEntry& entry, const SavedOffers& saved) {
    OfferSubset subset{{}, &entry, saved};
    // Taking the saved records in the outer loop keeps their display order: saved B, A against
    // configured A, B, C gives B, A. A saved UID that the entry no longer has adds nothing, so
    // ScheduledOffers can be shorter than the saved list.
    for (const auto& record : saved) {
        for (const PurchaseOfferSettings& offer : entry.ScheduledOffers) {
            if (offer.UID == record->UID) subset.ScheduledOffers.push_back(&offer);
        }
    }
    return subset;
}

void ShopManager::UnsubscribeFromShopOffersChange(const ShopSettings* shop, const Object* owner) {
    _shopOffersSubscribers[shop].Unsubscribe(owner);
}

void ShopManager::OnGameTickPassed() {
    Ref<LocationAsset> location = LocationsManager::Instance()->GetActiveLocationAsset();
    if (!location) return;
    for (const auto& shop : location->LocationShopSettings) {
        const OfferSubset* subset = _currentOffersSavedProperties.Find(shop);
        const Cycle* cycle = FindCycle(shop, location->ID);
        // The stored subset's entry is not null, since a subset is stored only after an entry was
        // found. Shops with no subset yet are skipped.
        if (subset && cycle && HasOffersScheduleExpired(*cycle, *subset->FullOffersEntry)) {
            SetCurrentOfferShcedule(shop, location->ID, false);
        }
    }
}

OfferSubset ShopManager::RefreshSavedOffers(const OffersSchedule& schedule, const OffersEntry& entry, Cycle& cycle,
                                            DateTime cycleStart) {
    // The cycle changes only once the selection has succeeded, so that a failure leaves its claims as they were.
    auto chosen = SelectOffers(schedule, entry, cycleStart);
    // Freeing the old UIDs first lets an offer that is chosen twice running be indexed again with
    // a new, unclaimed record.
    RemoveFromIndex(cycle);
    cycle.PurchaseOffersSavedProperties.clear();
    for (const PurchaseOfferSettings* offer : chosen)
        cycle.PurchaseOffersSavedProperties.push_back(CreateSavedOffer(*offer));
    cycle.CycleStartTime = cycleStart;
    cycle.SavedScheduledOfferID = entry.UID;
    return {chosen, &entry, cycle.PurchaseOffersSavedProperties};
}

std::shared_ptr<PurchaseOfferSavedProperites> ShopManager::CreateSavedOffer(const PurchaseOfferSettings& offer) {
    Log::Info("Inside Create Saved Offer");
    Log::Info("Is Offer Null: False");
    Log::Info("Offer UID: " + offer.UID);
    auto saved = std::make_shared<PurchaseOfferSavedProperites>();
    saved->UID = offer.UID;
    saved->PurchaseOfferType = offer.PurchaseOfferType;
    saved->RewardType = offer.RewardType;
    saved->ZTResourceCostType = offer.CostType;
    saved->CostAmount = offer.CostAmount;
    if (offer.IsInventionProrotype()) saved->ResearchInventionID = offer.ResearchInvention->UID;
    if (offer.IsInventoryItem()) saved->InventoryItemPrototypeID = offer.InventoryItemPrototype->UID;

    // An existing entry is kept by emplace. If the UID is already held, claims go on reaching that
    // older record and the offer is not logged as offered again.
    if (_offersUIDToSavedProperties.emplace(offer.UID, saved).second) {
        History().LogPurchaseOfferOffered(offer);
    } else {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error(ErrorKind::InvalidOperation,
                  "Offer already exists in _offersUIDToSavedProperties. Offer ID: " + offer.UID));
    }
    return saved;
}

void ShopManager::RemoveFromIndex(const Cycle& cycle) {
    for (const auto& offer : cycle.PurchaseOffersSavedProperties) _offersUIDToSavedProperties.erase(offer->UID);
}

} // namespace zt
