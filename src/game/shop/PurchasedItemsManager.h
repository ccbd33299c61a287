#pragma once

#include "game/core/Singleton.h"
#include "game/economy/BoostSummary.h"
#include "game/shop/IAPPurchaseResult.h"
#include "game/shop/PermanentRewardType.h"
#include "game/shop/PurchasedItemsSavedProperties.h"

namespace zt {

class PremiumUnlockableAsset;

// Everything that the player owns through the store and through premium unlockables.
class PurchasedItemsManager : public Singleton<PurchasedItemsManager> {
public:
    // Waits for the items file's check, which may wait for the player.
    Task<> LoadAssets(std::function<void(bool)> callback);
    // Applies what is owned. New grants and the store wait for the end of the boot, or the save would overwrite them.
    void LoadAndInitializeIAPManager();

    // Never true of a consumable or a subscription.
    bool IsProductOwned(const IAPProduct* product) const;
    bool IsRewardOwned(PermanentRewardType type) const { return _ownedRewards.contains(type); }
    // Null without one.
    const std::vector<Boost>* GetOwnedBoost(BoostAttribute attribute) const;
    const std::vector<Boost>* GetOwnedBoost(ZTResourceTypes target) const;
    BoostSummary GetOwnedBoostSummaries(BoostAttribute attribute) const;
    BoostSummary GetOwnedBoostSummaries(ZTResourceTypes target) const;
    // Before the catalogue has loaded, these two log an error and give nothing.
    std::vector<Ref<IAPProduct>> GetIAPProducts() const;
    Ref<IAPProduct> TryGetProductByID(const std::string& id) const;

    BigDouble GetPremiumUnlockableCurrentCost(const PremiumUnlockableAsset* asset) const;
    bool IsPermiumUnlockableUnlocked(const PremiumUnlockableAsset* asset) const;
    bool AttemptUnlock(PremiumUnlockableAsset* asset);
    // Counts one watched advert.
    void ReducePremiumUnlockableCost(const PremiumUnlockableAsset* asset);

    PurchasedItemsSavedProperties& GetSavedProperties() { return _savedProperties; }
    void SavePurchasedItems();
    // Writes the record again if the disk refused it last time.
    void RetryRefusedWrite();
    // Runs `change` with the record's writes held back, then writes it once if it was to be written.
    void WithOneWrite(const std::function<void()>& change);

    // A listener takes its event's arguments (see below) or none, and the newest is called first.
    template <class Owner, class Listener>
    void SubscribeToIAP(const IAPProduct* product, Owner* owner, Listener listener) {
        SubscribersOf(product).Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    void SubscribeToPermanentReward(PermanentRewardType type, Owner* owner, Listener listener) {
        _rewardSubscribers[type].Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    void SubscribeToBoost(BoostAttribute attribute, Owner* owner, Listener listener) {
        _boostSubscribers[attribute].Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    void SubscribeToBoost(ZTResourceTypes target, Owner* owner, Listener listener) {
        _boostSubscribersByTargetResource[target].Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    void SubscribeToPremiumUnlockable(const std::string& uid, Owner* owner, Listener listener) {
        _premiumUnlockableSubscribers[uid].Subscribe(owner, listener);
    }
    void UnsubscribeFromIAP(const IAPProduct* product, const Object* owner);
    void UnsubscribeFromPermanentReward(PermanentRewardType type, const Object* owner);
    void UnsubscribeFromBoost(BoostAttribute attribute, const Object* owner);
    void UnsubscribeFromBoost(ZTResourceTypes target, const Object* owner);
    void UnsubscribeFromPremiumUnlockable(const std::string& uid, const Object* owner);

    Completion<bool> InitializedFromLocalSaveFileCompleted;

private:
    void Start() override;
    bool TryLoadCatalogue();
    std::vector<Ref<IAPProduct>> GetSavedProducts() const;
    Task<> GrantAndOpenStoreAfterBoot(std::vector<Ref<IAPProduct>> heldProducts);
    void OnIAPManagerInitialized(const std::vector<Ref<IAPProduct>>& products);
    void OnIAPManagerPurchased(const IAPPurchaseResult& result);
    void NotifyBoostSubscribers(const IAPPurchaseResult& result);
    Event<IAPPurchaseResult>& SubscribersOf(const IAPProduct* product);

    // What lasts for the run: ownership, permanent rewards and boosts.
    void AddPurchasedProduct(const IAPProduct& product);
    void AddBoosts(const IAPProduct& product);
    // What reaches the save: unlockables and one-time rewards.
    void GrantProduct(const IAPProduct& product);
    void ProcessOneTimeRewards(const IAPProduct& product);
    void UnlockPremiumUnlockable(const PremiumUnlockableAsset& asset);

    OrderedSet<std::string> _purchasedProducts;
    OrderedSet<PermanentRewardType> _ownedRewards;
    // A product is applied from the file and again from its receipt, but boosts only once.
    OrderedSet<std::string> _boostingProducts;
    OrderedMap<BoostAttribute, std::vector<Boost>> _ownedBoostsByAttribute;
    OrderedMap<BoostAttribute, BoostSummary> _ownedBoostSummariesByAttribute;
    OrderedMap<ZTResourceTypes, std::vector<Boost>> _ownedBoostsByTargetResource;
    OrderedMap<ZTResourceTypes, BoostSummary> _ownedBoostSummariesByTargetResource;

    OrderedMap<std::string, Ref<IAPProduct>> _productsById;
    OrderedMap<std::string, Ref<PremiumUnlockableAsset>> _premiumUnlockablesByID;

    OrderedMap<std::string, Event<IAPPurchaseResult>> _iapSubscribers;
    OrderedMap<PermanentRewardType, Event<PermanentRewardType, IAPPurchaseResult>> _rewardSubscribers;
    OrderedMap<BoostAttribute, Event<BoostAttribute, IAPPurchaseResult>> _boostSubscribers;
    OrderedMap<ZTResourceTypes, Event<ZTResourceTypes, IAPPurchaseResult>> _boostSubscribersByTargetResource;
    OrderedMap<std::string, Event<PremiumUnlockableAsset*>> _premiumUnlockableSubscribers;

    PurchasedItemsSavedProperties _savedProperties;
    bool _areAssetsLoaded = false;
    bool _isReadyToLoad = false;
    int _writeHolds = 0;
    bool _hasHeldWrite = false;
    bool _isWriteRefused = false;
};

} // namespace zt
