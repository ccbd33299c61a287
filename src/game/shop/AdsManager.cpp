/*
 * Decides whether the player may claim a reward, by the daily free claim, by skipping or by
 * watching an advert, and keeps the day's count in the saved record. An advert goes from LoadAd
 * through OnAdLoaded into a map by placement, from which AttemptWatchAd shows it. The reward
 * handlers count it, tell the subscriber and call EndWatching, which clears the state that one
 * viewing shares. Load must come first, since the other methods use the record without a null
 * test.
 */
#include "game/shop/AdsManager.h"

#include "engine/async/MainThread.h"
#include "game/core/Analytics.h"
#include "game/core/NetworkService.h"
#include "game/core/PrivacyHelper.h"
#include "game/core/ZTLogger.h"
#include "game/saves/GameVoice.h"
#include "game/shop/AdLoadException.h"
#include "game/shop/AdmobService.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

namespace {

// A reward id takes precedence over the asset's name. With neither, the event carries an empty
// text.
void LogReward(const char* event, const PremiumUnlockableAsset* unlockable, const std::string& rewardId = {}) {
    Analytics::LogEvent(event, "unlockable_asset", rewardId.empty() && unlockable ? unlockable->Name : rewardId);
}

// A null asset is allowed, for rewards that are not tied to an unlockable.
void ReduceCost(const PremiumUnlockableAsset* unlockable) {
    if (unlockable) PurchasedItemsManager::Instance()->ReducePremiumUnlockableCost(unlockable);
}

} // namespace

void AdsManager::Describe(Fields& fields) { FIELDS(_maxAdWatchPerDay); }

// The record stays shared with the caller, and later changes are written into it in place.
void AdsManager::Load(std::shared_ptr<AdsManagerSavedProperties> savedProperties) {
    _savedProperties = savedProperties ? std::move(savedProperties) : std::make_shared<AdsManagerSavedProperties>();
}

// The order matters. The free claim needs neither consent nor connection, so it comes first. The
// daily limit also holds for owners of SkipAllAds, and they in turn are not asked for consent or a
// connection.
RequestAdPossibleStatus AdsManager::GetRequestAdPossibleStatus() const {
    using enum RequestAdPossibleStatus;
    if (!HasWatchedAdsToday()) return DailyFree;
    if (!IsLessThanDailyAdsLimit()) return DailyLimitReached;
    if (PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds)) return SkipAdsPurchased;
    if (!PrivacyHelper::WillLikelyGetRewardedAds()) return NoConsent;
    return NetworkService::IsConnected().Value() ? CanRequestAd : NoConnection;
}

// A later date than today counts as today: a clock turned back must not bring the day's free claim and adverts back.
bool AdsManager::HasWatchedAdsToday() const { return _savedProperties->LastWatchDate.Date() >= Time::Now().Date(); }

// The stored count belongs to the stored date, so on a new day it is ignored. With a limit of 5, a
// count of 5 from yesterday still gives true.
bool AdsManager::IsLessThanDailyAdsLimit() const {
    return !HasWatchedAdsToday() || _savedProperties->LastWatchDateAdsWatched < _maxAdWatchPerDay;
}

// The first number counts adverts watched, not those left: 2 watched of 5 gives "2/5".
std::string AdsManager::GetRemainingAdsText() const {
    return Format("{0}/{1}", _savedProperties->LastWatchDateAdsWatched, _maxAdWatchPerDay);
}

void AdsManager::CountAd() {
    // An advert that began before midnight must not bring yesterday's count along.
    int earlier = HasWatchedAdsToday() ? _savedProperties->LastWatchDateAdsWatched : 0;
    *_savedProperties = {std::max(_savedProperties->LastWatchDate, Time::Now()), earlier + 1};
}

// Stores today's date with a count of 0, which uses up the free claim but leaves the full number
// of adverts. The later of the two dates is kept, so a clock turned back cannot move the record
// into the past.
bool AdsManager::AttemptClaimDailyFree(PremiumUnlockableAsset* unlockableAsset, const std::string& rewardId) {
    if (GetRequestAdPossibleStatus() != RequestAdPossibleStatus::DailyFree) return false;
    ReduceCost(unlockableAsset);
    *_savedProperties = {std::max(_savedProperties->LastWatchDate, Time::Now()), 0};
    LogReward("unlockable_daily_free_claim", unlockableAsset, rewardId);
    return true;
}

bool AdsManager::AttemptClaimSkipAds(PremiumUnlockableAsset* unlockableAsset, const std::string& rewardId) {
    if (!IsLessThanDailyAdsLimit()) return false;
    ReduceCost(unlockableAsset);
    // A skipped advert counts towards the daily limit like a watched one.
    CountAd();
    LogReward("unlockable_skip_ads_claim", unlockableAsset, rewardId);
    return true;
}

// An advert stays in the map after it was shown, so being there is not enough: it must still be
// showable.
RewardedAdPtr AdsManager::GetPreloadedAd(AdPlacement adPlacement) const {
    RewardedAdPtr ad = _loadedAdsPerAdPlacement.GetOr(adPlacement);
    return ad && ad->CanShowAd() ? ad : nullptr;
}

void AdsManager::LoadAd(AdPlacement adPlacement) {
    if (GetPreloadedAd(adPlacement)) return;
    // What is left here can no longer be shown. It is destroyed before its replacement is
    // requested, unless it is the one being watched, which EndWatching destroys.
    if (RewardedAdPtr spent = _loadedAdsPerAdPlacement.GetOr(adPlacement); spent && spent != _currentlyWatchedAd) {
        spent->Paid.Unsubscribe(this);
        spent->Destroy();
        _loadedAdsPerAdPlacement.erase(adPlacement);
    }
    // Only these two placements are loaded here, the same two that have a reward handler.
    if (adPlacement != AdPlacement::NobelsDiscount && adPlacement != AdPlacement::FactorySpawnCostReset) return;
    AdmobService::Instance()->LoadRewardedAd(adPlacement, this,
                                             std::bind_front(&AdsManager::OnAdLoaded, this, adPlacement));
}

void AdsManager::OnAdLoaded(AdPlacement adPlacement, const RewardedAdPtr& ad,
                            const std::optional<ServiceError>& error) {
    if (!ad || error) {
        // The error is captured by value because the task may run after this call has returned.
        // Nothing is stored, so the next LoadAd asks again.
        return MainThread::Enqueue([error] {
            ZTLogger::LogExceptionWithoutCallbacks(AdLoadException(error));
            SayInGameVoice("Sorry! Ad failed to load");
        });
    }
    ad->Paid.Subscribe(this, &Analytics::LogAdPaidEverywhere);
    _loadedAdsPerAdPlacement[adPlacement] = ad;
}

// True means that the advert was sent to the screen, not that a reward was earned; that comes
// later through the callback. The attempt is logged before any test, so refused ones appear in the
// analytics too.
bool AdsManager::AttemptWatchAd(AdPlacement adPlacement, PremiumUnlockableAsset* unlockableAsset,
                                Reply<AdReward> externalCallback, const std::string& rewardId) {
    LogReward("unlockable_ad_watch_attempt", unlockableAsset, rewardId);
    RewardedAdPtr ad = GetPreloadedAd(adPlacement);
    // The advert is tested first, so a missing one leaves no subscriber behind to block later
    // attempts.
    if (!ad || !SubscribeToAdWatch(adPlacement, std::move(externalCallback))) return false;

    // Set only once the subscription is accepted, so a refused attempt cannot overwrite the asset
    // of the advert under way.
    _requestedUnlockable = unlockableAsset;
    _currentlyWatchedAd = ad;
    ad->Failed.Subscribe(this, &AdsManager::Ad_OnAdFullScreenContentFailed);
    ad->Closed.Subscribe(this, &AdsManager::EndWatching);
    auto onReward = adPlacement == AdPlacement::NobelsDiscount ? &AdsManager::OnNobelsDiscountAdWatchCompleted
                                                               : &AdsManager::OnSpawnResetAdWatchCompleted;
    ad->Show(this, std::bind_front(onReward, this));
    return true;
}

// Only one advert can be on its way to the screen, whichever its placement.
bool AdsManager::SubscribeToAdWatch(AdPlacement adPlacement, Reply<AdReward> externalCallback) {
    if (!_externalAdWatchSubscribers.empty()) {
        ZTLogger::LogExceptionWithoutCallbacks(Error("Someone else is already subscribed to this ad placement."));
        return false;
    }
    _externalAdWatchSubscribers.Add(adPlacement, std::move(externalCallback));
    return true;
}

// EndWatching comes last because it clears both the asset and the subscriber that the steps before
// it need.
void AdsManager::OnNobelsDiscountAdWatchCompleted(const AdReward& reward) {
    CountAd();
    ReduceCost(_requestedUnlockable);
    LogReward("unlockable_ad_watched_claim", _requestedUnlockable);
    NotifyAdSubscribers(AdPlacement::NobelsDiscount, reward);
    EndWatching();
}

// No cost is reduced here, and the event has a fixed id. The effect of the reward is left to the
// subscriber.
void AdsManager::OnSpawnResetAdWatchCompleted(const AdReward& reward) {
    CountAd();
    LogReward("unlockable_ad_watched_claim", nullptr, "spawn_cost_reset");
    NotifyAdSubscribers(AdPlacement::FactorySpawnCostReset, reward);
    EndWatching();
}

// The local holds the callback while it runs. The subscription is still in the map then, so a new
// attempt from inside the callback is refused.
void AdsManager::NotifyAdSubscribers(AdPlacement adPlacement, const AdReward& reward) {
    if (Reply<AdReward> subscriber = _externalAdWatchSubscribers.GetOr(adPlacement)) subscriber(reward);
}

void AdsManager::Ad_OnAdFullScreenContentFailed(const ServiceError& error) {
    EndWatching();
    ZTLogger::LogExceptionWithoutCallbacks(Error("Ad ContentFailed " + error.ToString()));
}

// However the advert ended, the next attempt finds the way clear.
void AdsManager::EndWatching() {
    _externalAdWatchSubscribers.clear();
    _requestedUnlockable = nullptr;
    // The member is emptied before the advert is destroyed, so a second call finds nothing to do.
    if (RewardedAdPtr ad = std::exchange(_currentlyWatchedAd, nullptr)) {
        ad->Failed.Unsubscribe(this);
        ad->Closed.Unsubscribe(this);
        ad->Destroy();
    }
}

} // namespace zt
