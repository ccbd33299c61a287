/*
 * Keeps what the player owns, applies it and tells subscribers of new purchases and unlocks. Start
 * checks the items file, LoadAssets waits for that and loads the catalogue, and
 * LoadAndInitializeIAPManager reads the record; once the boot is over, the saved products are
 * granted and the store is opened. A store product passes first through AddPurchasedProduct, which
 * fills the in-memory sets and boosts, and then through GrantProduct, which changes the saved
 * record. SavePurchasedItems is the way to the file for both purchases and unlocks.
 */
#include "game/shop/PurchasedItemsManager.h"

#include "base/Guid.h"
#include "game/core/Analytics.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/GameManager.h"
#include "game/hud/AudioManager.h"
#include "game/saves/SaveManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsFile.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

namespace {

void LogInvalidOperation(std::string message) {
    Log::HandledException(Error(ErrorKind::InvalidOperation, std::move(message)));
}

template <class Key>
OrderedMap<Key, BoostSummary> Summarize(const OrderedMap<Key, std::vector<Boost>>& boostsByKey) {
    OrderedMap<Key, BoostSummary> summaries;
    for (const auto& [key, boosts] : boostsByKey) {
        summaries[key] = BoostSummary(key, std::vector<BoostEntry>(boosts.begin(), boosts.end()));
    }
    return summaries;
}

} // namespace

void PurchasedItemsManager::Start() {
    // The callback may come at once or only after the player has answered, so it just sets the
    // flag that LoadAssets waits on.
    PurchasedItemsFile::Check(this, [this] { _isReadyToLoad = true; });
}

Task<> PurchasedItemsManager::LoadAssets(std::function<void(bool)> callback) {
    Log::Info("Before loading IAPs");
    Log::Info("Before yielding to _isReadyToLoad");
    co_await Until([this] { return _isReadyToLoad; });
    Log::Info("After yielding to _isReadyToLoad");

    Log::Info("Before yield return _iapsLoadingOp.IsDone");
    _areAssetsLoaded = TryLoadCatalogue();
    Log::Info(Format("_iapsLoadingOp.Status: {0}", _areAssetsLoaded ? "Succeeded" : "Failed"));
    if (_areAssetsLoaded) Log::Info("before _iapsLoadingOp.Result");
    // Called on failure too, with false, so the caller is not left waiting.
    callback(_areAssetsLoaded);
}

// Fails on a store key or a UID that is used twice.
bool PurchasedItemsManager::TryLoadCatalogue() {
    try {
        for (const auto& product : Assets::LoadByLabel<IAPProduct>("IAPs"))
            _productsById.Add(product->StoreKey, product);
        for (const auto& unlockable : Assets::LoadByLabel<PremiumUnlockableAsset>("PremiumUnlockables")) {
            _premiumUnlockablesByID.Add(unlockable->UID, unlockable);
        }
        return true;
    } catch (...) {
        // Products added before the failure stay in the map, but the product getters give nothing,
        // since _areAssetsLoaded stays false.
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        return false;
    }
}

void PurchasedItemsManager::LoadAndInitializeIAPManager() {
    _savedProperties = PurchasedItemsFile::Load();
    std::vector<Ref<IAPProduct>> owned = GetSavedProducts();
    // Ownership, rewards and boosts are applied at once, while the grants wait for the end of the
    // boot.
    for (const auto& product : owned) AddPurchasedProduct(*product);
    // Set only now, so whoever awaits it can already ask for ownership and boosts from the file.
    // Grants and store receipts come later.
    InitializedFromLocalSaveFileCompleted.SetResult(true);
    StartRoutine(GrantAndOpenStoreAfterBoot(std::move(owned)));
}

std::vector<Ref<IAPProduct>> PurchasedItemsManager::GetSavedProducts() const {
    std::vector<Ref<IAPProduct>> products;
    for (const std::string& key : _savedProperties.Items) {
        if (key.empty()) continue;
        // An unknown key is reported and skipped for this run, but it stays in the record.
        if (Ref<IAPProduct> product = TryGetProductByID(key)) {
            products.push_back(product);
            continue;
        }
        std::string text = "Could not find IAPProduct by the id of: " + key;
        LogInvalidOperation(text);
        MessagePromptPopup::Instance()->Open("Error Loading Product", text + "<br>This error has been logged.",
                                             MessagePromptType::OK);
    }
    return products;
}

// The products are taken by value because the routine outlives its caller's frame while it waits.
Task<> PurchasedItemsManager::GrantAndOpenStoreAfterBoot(std::vector<Ref<IAPProduct>> heldProducts) {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    // Repeated on each run. Unlocked assets and recorded one-time rewards are passed over inside,
    // so a non-consumable gives only what the record does not show yet, such as an unlockable
    // since added to it.
    for (const auto& product : heldProducts) GrantProduct(*product);
    // Should the store never answer, nothing else would put these grants on record.
    if (!heldProducts.empty()) SavePurchasedItems();
    // Without a catalogue there are no products to offer, so the store stays closed and no
    // purchase events are listened for.
    if (!_areAssetsLoaded) co_return;

    Log::Info("before Initialize in IAPManager");
    // Subscribed before Initialize, so an answer given during that call is not missed.
    IAPManager::Instance()->IAPInitialized.Subscribe(this, &PurchasedItemsManager::OnIAPManagerInitialized);
    IAPManager::Instance()->Initialize(GetIAPProducts());
    Log::Info("after Initialize in IAPManager");
}

void PurchasedItemsManager::OnIAPManagerInitialized(const std::vector<Ref<IAPProduct>>& products) {
    // The owned products are taken in once; from here on, new purchases arrive through
    // ProductPurchased.
    IAPManager::Instance()->IAPInitialized.Unsubscribe(this);
    IAPManager::Instance()->ProductPurchased.Subscribe(this, &PurchasedItemsManager::OnIAPManagerPurchased);
    for (const auto& product : products) {
        // These may already have been applied from the file. The sets ignore the repeat, and
        // _boostingProducts keeps the boosts from being added twice.
        AddPurchasedProduct(*product);
        GrantProduct(*product);
    }
    SavePurchasedItems();
}

void PurchasedItemsManager::OnIAPManagerPurchased(const IAPPurchaseResult& result) {
    const IAPProduct& product = *result.IAPProduct;
    // State changes before any listener runs, so a listener that asks what is owned sees this
    // purchase.
    AddPurchasedProduct(product);
    GrantProduct(product);
    // Raised before the save, so what a listener changes in the record goes into the same write.
    SubscribersOf(&product).Raise(ListenerOrder::NewestFirst, result);
    SavePurchasedItems();
    // Counts down with an unsigned index: three types give 2, 1, 0, and an empty list gives no
    // pass, because the test comes before the decrement.
    for (size_t index = product.PermanentRewardTypes.size(); index-- > 0;) {
        PermanentRewardType type = product.PermanentRewardTypes[index];
        _rewardSubscribers[type].Raise(ListenerOrder::NewestFirst, type, result);
    }
    NotifyBoostSubscribers(result);
}

void PurchasedItemsManager::NotifyBoostSubscribers(const IAPPurchaseResult& result) {
    const IAPProduct& product = *result.IAPProduct;
    for (size_t index = product.PermanentBoosts.size(); index-- > 0;) {
        BoostAttribute attribute = product.PermanentBoosts[index].BoostAttribute;
        ZTResourceTypes target = product.PermanentBoosts[index].BoostedResourceTarget;
        // The attribute takes precedence: a boost with both an attribute and a target resource
        // reaches the attribute's listeners only.
        if (attribute != BoostAttribute::None) {
            _boostSubscribers[attribute].Raise(ListenerOrder::NewestFirst, attribute, result);
        } else if (target != ZTResourceTypes::NA) {
            _boostSubscribersByTargetResource[target].Raise(ListenerOrder::NewestFirst, target, result);
        } else {
            Log::Warning(
                Format("Boost {0} of {1} doesn't have valid attribute or target resource", index, product.AssetId()));
        }
    }
}

void PurchasedItemsManager::AddPurchasedProduct(const IAPProduct& product) {
    // SavePurchasedItems copies only this set into the record. A subscription therefore gets its
    // rewards and boosts for the run without being saved as owned, and needs the store to report
    // it again next time.
    if (product.ProductType == ProductType::NonConsumable) _purchasedProducts.Add(product.StoreKey);
    for (PermanentRewardType type : product.PermanentRewardTypes) _ownedRewards.Add(type);
    // A consumable adds its boosts with each purchase, so buying it twice lists them twice. Any
    // other product adds them only when its key is new to the set.
    if (product.IsConsumable() || _boostingProducts.Add(product.StoreKey)) AddBoosts(product);
}

void PurchasedItemsManager::AddBoosts(const IAPProduct& product) {
    for (const Boost& boost : product.PermanentBoosts) {
        if (boost.GetBoostType() == BoostType::TargetResource) {
            _ownedBoostsByTargetResource[boost.BoostedResourceTarget].push_back(boost);
        } else {
            _ownedBoostsByAttribute[boost.BoostAttribute].push_back(boost);
        }
    }
    // Both maps are rebuilt from the full lists, so the summaries cannot drift from the boosts.
    // They must be refreshed after any change to the lists, as the getters return them as they
    // are.
    _ownedBoostSummariesByAttribute = Summarize(_ownedBoostsByAttribute);
    _ownedBoostSummariesByTargetResource = Summarize(_ownedBoostsByTargetResource);
}

void PurchasedItemsManager::GrantProduct(const IAPProduct& product) {
    for (size_t index = product.UnlockableAssets.size(); index-- > 0;)
        UnlockPremiumUnlockable(*product.UnlockableAssets[index]);
    // ProcessOneTimeRewards records a grant even for an empty list. Skipping it here leaves the
    // product unrecorded, so rewards it is given later can still be paid out.
    if (!product.OneTimeRewards.empty()) ProcessOneTimeRewards(product);
}

void PurchasedItemsManager::ProcessOneTimeRewards(const IAPProduct& product) {
    // A non-consumable pays out once for each record; a consumable pays out at each call.
    if (!product.IsConsumable() && _savedProperties.ItemGrantByItemID.contains(product.StoreKey)) return;
    for (const OneTimeRewardSettings& reward : product.OneTimeRewards) {
        if (reward.RewardType == OneTimeRewardType::Nobels) {
            GameManager::Instance()->IncreaseNobels(reward.Amount);
        } else if (reward.RewardType == OneTimeRewardType::UnlockRemainingTunes) {
            AudioManager::Instance()->UnlockRemainingTracks();
        } else {
            throw Error(ErrorKind::InvalidOperation, Format("IAP {0} one time reward of type {1} is not supported.",
                                                            product.StoreKey, reward.RewardType));
        }
    }
    // One entry for each payout, so a consumable bought three times has three. The entry is not
    // written here: the callers of GrantProduct save afterwards.
    _savedProperties.ItemGrantByItemID[product.StoreKey].push_back(
        {NewGuid(Chance()), product.StoreKey, Time::Now(), SaveManager::CurrentSaveFileVersion.ToString()});
}

void PurchasedItemsManager::UnlockPremiumUnlockable(const PremiumUnlockableAsset& asset) {
    // Sets the flag and tests its old value in one step, adding an entry for a new UID. An asset
    // that was already unlocked causes neither a write nor an event.
    if (std::exchange(_savedProperties.PremiumUnlockablesByID[asset.UID].IsUnlocked, true)) return;
    SavePurchasedItems();
    // Raised after the save. Listeners get the catalogue's own entry for the UID, not the asset
    // passed in.
    _premiumUnlockableSubscribers[asset.UID].Raise(ListenerOrder::NewestFirst, _premiumUnlockablesByID.at(asset.UID));
}

bool PurchasedItemsManager::AttemptUnlock(PremiumUnlockableAsset* asset) {
    BigDouble cost = GetPremiumUnlockableCurrentCost(asset);
    // Payment comes first; if it is refused, nothing is unlocked or logged.
    if (!GameManager::Instance()->AttemptPurchase(asset->CostType, cost)) return false;
    UnlockPremiumUnlockable(*asset);
    // The price is paid and the asset unlocked by now, so a failure in analytics is only logged
    // and the caller still gets true.
    try {
        Analytics::LogEvent("unlockable_unlocked", {{"id", asset->AssetId()}, {"price", cost.ToDouble()}});
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }
    return true;
}

BigDouble PurchasedItemsManager::GetPremiumUnlockableCurrentCost(const PremiumUnlockableAsset* asset) const {
    // Each watched advert takes one unit off the price: a cost of 5 is 3 after two adverts and 0
    // after five or more. The lookup adds no entry to the record.
    return BigDouble::Max(0, asset->Cost - _savedProperties.PremiumUnlockablesByID.GetOr(asset->UID).AdsWatched);
}

bool PurchasedItemsManager::IsPermiumUnlockableUnlocked(const PremiumUnlockableAsset* asset) const {
    return _savedProperties.PremiumUnlockablesByID.GetOr(Ref(asset)->UID).IsUnlocked;
}

void PurchasedItemsManager::ReducePremiumUnlockableCost(const PremiumUnlockableAsset* asset) {
    // Adds an entry for a UID that has none, so adverts can be counted long before the unlock.
    ++_savedProperties.PremiumUnlockablesByID[Ref(asset)->UID].AdsWatched;
    SavePurchasedItems();
}

void PurchasedItemsManager::WithOneWrite(const std::function<void()>& change) {
    // A count rather than a flag, so calls can nest: an inner call takes it from 1 to 2 and back,
    // and only the outermost, on reaching 0, writes.
    ++_writeHolds;
    auto release = [this] {
        // The held mark is cleared before the save, and without one nothing is written.
        if (--_writeHolds == 0 && std::exchange(_hasHeldWrite, false)) SavePurchasedItems();
    };
    try {
        change();
    } catch (...) {
        // Released on failure too, or later saves would stay held for the rest of the run. Changes
        // made before the exception are still written if a save was asked for.
        release();
        throw;
    }
    release();
}

void PurchasedItemsManager::SavePurchasedItems() {
    // Only notes the wish; WithOneWrite does the writing once the last hold is gone.
    if (_writeHolds > 0) {
        _hasHeldWrite = true;
        return;
    }
    // Added to the loaded keys, among which may be some that this version's catalogue lacks.
    for (const std::string& key : _purchasedProducts) _savedProperties.Items.Add(key);
    try {
        PurchasedItemsFile::Save(_savedProperties);
        // Reached only when the write went through, so any successful save also settles an earlier
        // refusal.
        _isWriteRefused = false;
    } catch (const Error& error) {
        // Not raised to the purchase or unlock that asked: a full disk is no crash, and what is owned stays owned.
        if (error.TypeName() != ErrorKind::IO) throw;
        ZTLogger::LogExceptionWithoutCallbacks(error);
        // The record in memory keeps its changes, so a retry writes the newest state, not the one
        // that was refused.
        _isWriteRefused = true;
        SaveManager::Instance()->ReportFailedWrite(error);
    }
}

void PurchasedItemsManager::RetryRefusedWrite() {
    // Does nothing if the last write succeeded. Under a hold, the retry is held like any other
    // save.
    if (_isWriteRefused) SavePurchasedItems();
}

bool PurchasedItemsManager::IsProductOwned(const IAPProduct* product) const {
    return _purchasedProducts.contains(Ref(product)->StoreKey);
}

const std::vector<Boost>* PurchasedItemsManager::GetOwnedBoost(BoostAttribute attribute) const {
    // Points into the live map, so a later purchase can change the list behind it; do not keep it.
    return _ownedBoostsByAttribute.Find(attribute);
}

const std::vector<Boost>* PurchasedItemsManager::GetOwnedBoost(ZTResourceTypes target) const {
    return _ownedBoostsByTargetResource.Find(target);
}

BoostSummary PurchasedItemsManager::GetOwnedBoostSummaries(BoostAttribute attribute) const {
    // Gives a default summary, not an error, when no boost is owned for the attribute.
    return _ownedBoostSummariesByAttribute.GetOr(attribute);
}

BoostSummary PurchasedItemsManager::GetOwnedBoostSummaries(ZTResourceTypes target) const {
    return _ownedBoostSummariesByTargetResource.GetOr(target);
}

std::vector<Ref<IAPProduct>> PurchasedItemsManager::GetIAPProducts() const {
    if (_areAssetsLoaded) return _productsById.Values();
    LogInvalidOperation("GetIAPProducts is called before assets are initialized");
    return {};
}

Ref<IAPProduct> PurchasedItemsManager::TryGetProductByID(const std::string& id) const {
    // An unknown id gives null without a log entry; the log is kept for calls that come too early.
    if (_areAssetsLoaded) return _productsById.GetOr(id);
    LogInvalidOperation("TryGetProductByID is called before assets are initialized");
    return nullptr;
}

Event<IAPPurchaseResult>& PurchasedItemsManager::SubscribersOf(const IAPProduct* product) {
    // Keyed by store key and created on first use, so listeners can subscribe before the product
    // is bought, and two assets with the same key share them.
    return _iapSubscribers[Ref(product)->StoreKey];
}

void PurchasedItemsManager::UnsubscribeFromIAP(const IAPProduct* product, const Object* owner) {
    SubscribersOf(product).Unsubscribe(owner);
}

void PurchasedItemsManager::UnsubscribeFromPermanentReward(PermanentRewardType type, const Object* owner) {
    // Indexing adds an empty event for a type nobody subscribed to, so unsubscribing needs no
    // earlier subscription.
    _rewardSubscribers[type].Unsubscribe(owner);
}

void PurchasedItemsManager::UnsubscribeFromBoost(BoostAttribute attribute, const Object* owner) {
    _boostSubscribers[attribute].Unsubscribe(owner);
}

void PurchasedItemsManager::UnsubscribeFromBoost(ZTResourceTypes target, const Object* owner) {
    _boostSubscribersByTargetResource[target].Unsubscribe(owner);
}

void PurchasedItemsManager::UnsubscribeFromPremiumUnlockable(const std::string& uid, const Object* owner) {
    // The uid must be the asset's UID, the key under which UnlockPremiumUnlockable raises the
    // event.
    _premiumUnlockableSubscribers[uid].Unsubscribe(owner);
}

} // namespace zt
