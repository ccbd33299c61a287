#pragma once

#include "game/core/Singleton.h"
#include "game/shop/OfferSubset.h"

namespace zt {

class LocationAsset;
class OffersSchedule;
class PrestigeResetSettings;
class ShopSettings;

// The timed deals: for each shop of each location, the current cycle, its offers and which of them are claimed.
class ShopManager : public Singleton<ShopManager> {
public:
    using Cycle = LocationShopScheduleSavedProperties;

    void Initialize();
    void ResetLocation(const LocationAsset* location, const PrestigeResetSettings* resetSettings);
    std::shared_ptr<ShopManagerSavedProperties> GetSavedProperties() const { return _savedProperties; }
    void Load(std::shared_ptr<ShopManagerSavedProperties> saved);

    // Schedules. Whatever needs a location's start time throws for one that was never started.
    void GenerateLocationOffers(const LocationAsset* location);
    void GenerateAllAcvtivatedLocationOffers(const std::vector<Ref<LocationAsset>>& locations);
    void ForceRefreshOfferSchedule(const ShopSettings* shop, int locationID);
    void SetCurrentOfferShcedule(const ShopSettings* shop, int locationID, bool forceRefresh);
    OfferSubset GetCurrentOffersSubset(const ShopSettings* shop, int locationID) const;
    // Null where the shop has no cycle.
    Cycle* FindCycle(const ShopSettings* shop, int locationID) const;
    // Null once the schedule has ended.
    static const OffersEntry* GetCurrentFullOffersEntry(const ShopSettings* shop, int locationID);
    static DateTime GetCurrentOfferStartTime(const OffersSchedule& schedule);
    static bool HasOffersScheduleExpired(const Cycle& cycle, const OffersEntry& entry);
    // Negative once the cycle has run out.
    static TimeSpan GetTimeToNextOffer(const Cycle& cycle, const OffersEntry& entry);
    static OfferSubset GetCurrentSavedOffersSubset(const OffersEntry& entry, const SavedOffers& saved);

    // The listener takes the new OfferSubset, or nothing.
    template <class Owner, class Listener>
    void SubscribeToShopOffersChange(const ShopSettings* shop, Owner* owner, Listener listener) {
        _shopOffersSubscribers[shop].Subscribe(owner, listener);
    }
    void UnsubscribeFromShopOffersChange(const ShopSettings* shop, const Object* owner);

    // Claims. The caller has taken the price, and gives it back if the answer is false.
    bool Claim(const PurchaseOfferSettings& offer);
    // For a constant offer, of which no record is kept.
    bool Grant(const PurchaseOfferSettings& offer);
    // An offer that is in no cycle counts as claimed.
    bool IsClaimed(const PurchaseOfferSettings& offer) const;
    static InventoryItemClaimData GetRewardForPurchaseOffer(const ShopSettings* shop, const std::string& uid);

private:
    void OnGameTickPassed();
    OfferSubset RefreshSavedOffers(const OffersSchedule& schedule, const OffersEntry& entry, Cycle& cycle,
                                   DateTime cycleStart);
    std::shared_ptr<PurchaseOfferSavedProperites> CreateSavedOffer(const PurchaseOfferSettings& offer);
    void RemoveFromIndex(const Cycle& cycle);
    void GrantReward(const PurchaseOfferSettings& offer);

    std::shared_ptr<ShopManagerSavedProperties> _savedProperties = std::make_shared<ShopManagerSavedProperties>();
    OrderedMap<const ShopSettings*, OfferSubset> _currentOffersSavedProperties;
    // Every offer of every current cycle.
    OrderedMap<std::string, std::shared_ptr<PurchaseOfferSavedProperites>> _offersUIDToSavedProperties;
    OrderedMap<const ShopSettings*, Event<OfferSubset>> _shopOffersSubscribers;
};

} // namespace zt
