#pragma once

#include "game/core/Singleton.h"
#include "game/shop/AdPlacement.h"
#include "platform/Adverts.h"

namespace zt {

class PremiumUnlockableAsset;

ZT_ENUM(RequestAdPossibleStatus, DailyFree = 0, CanRequestAd, NoConsent, DailyLimitReached, SkipAdsPurchased,
        NoConnection);

// The adverts that share a daily cap: the discount on a premium unlockable and the factory's spawn-cost reset.
// An empty `rewardId` stands for the unlockable's name.
class AdsManager : public Singleton<AdsManager> {
public:
    struct AdsManagerSavedProperties {
        void Describe(Fields& fields) { FIELDS(LastWatchDate, LastWatchDateAdsWatched); }

        DateTime LastWatchDate;
        int LastWatchDateAdsWatched = 0;
    };

    void Describe(Fields& fields) override;

    RequestAdPossibleStatus GetRequestAdPossibleStatus() const;
    bool HasWatchedAdsToday() const;
    bool IsLessThanDailyAdsLimit() const;
    // "2/4": the count over the cap.
    std::string GetRemainingAdsText() const;

    void LoadAd(AdPlacement adPlacement);
    // None unless it can be shown.
    RewardedAdPtr GetPreloadedAd(AdPlacement adPlacement) const;
    // True when the advert is shown. The callback hears only of an earned reward.
    bool AttemptWatchAd(AdPlacement adPlacement, PremiumUnlockableAsset* unlockableAsset,
                        Reply<AdReward> externalCallback, const std::string& rewardId);
    bool AttemptClaimDailyFree(PremiumUnlockableAsset* unlockableAsset, const std::string& rewardId);
    // The caller checks that adverts may be skipped.
    bool AttemptClaimSkipAds(PremiumUnlockableAsset* unlockableAsset, const std::string& rewardId);
    bool AttemptClaimSkipAds(const std::string& rewardId) { return AttemptClaimSkipAds(nullptr, rewardId); }

    std::shared_ptr<AdsManagerSavedProperties> GetSavedProperties() const { return _savedProperties; }
    void Load(std::shared_ptr<AdsManagerSavedProperties> savedProperties);

private:
    void OnAdLoaded(AdPlacement adPlacement, const RewardedAdPtr& ad, const std::optional<ServiceError>& error);
    bool SubscribeToAdWatch(AdPlacement adPlacement, Reply<AdReward> externalCallback);
    void NotifyAdSubscribers(AdPlacement adPlacement, const AdReward& reward);
    void OnNobelsDiscountAdWatchCompleted(const AdReward& reward);
    void OnSpawnResetAdWatchCompleted(const AdReward& reward);
    void Ad_OnAdFullScreenContentFailed(const ServiceError& error);
    void EndWatching();
    void CountAd();

    int _maxAdWatchPerDay = 4;
    std::shared_ptr<AdsManagerSavedProperties> _savedProperties = std::make_shared<AdsManagerSavedProperties>();
    OrderedMap<AdPlacement, RewardedAdPtr> _loadedAdsPerAdPlacement;
    OrderedMap<AdPlacement, Reply<AdReward>> _externalAdWatchSubscribers;
    RewardedAdPtr _currentlyWatchedAd;
    Ref<PremiumUnlockableAsset> _requestedUnlockable;
};

} // namespace zt
