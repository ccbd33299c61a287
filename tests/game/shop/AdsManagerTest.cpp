/*
 * Tests the daily allowance of advert rewards, one free claim and then four adverts or skips,
 * along with loading, failures and consent. Watch loads an advert and shows it, running frames
 * after each step so that the callbacks arrive. _rewards counts the reward callbacks, while
 * Discount measures what one asset has become cheaper by. BeforeBoot hands _consent and _adverts
 * over, so a change to them works only from the next boot on.
 */
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/shop/AdmobService.h"
#include "game/shop/AdsManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "support/GameTest.h"

namespace zt {

namespace {

using enum RequestAdPossibleStatus;

class AdsManagerTest : public GameTest {
protected:
    void BeforeBoot() override {
        _screens->Interaction = _consent;
        Platform::Get().SetBehavior("adverts", _adverts);
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static Ref<PremiumUnlockableAsset> Unlockable() { return Assets::Get<PremiumUnlockableAsset>("unlockable-costa"); }
    static BigDouble Discount() {
        return Unlockable()->Cost - PurchasedItemsManager::Instance()->GetPremiumUnlockableCurrentCost(Unlockable());
    }

    void Load(AdPlacement placement = AdPlacement::NobelsDiscount) {
        Ads().LoadAd(placement);
        RunFrames(3);
    }

    // True says that an advert was started, not that it paid: one closed early or failing on
    // screen also gives true. Only _rewards tells of the payment.
    bool Show(AdPlacement placement = AdPlacement::NobelsDiscount) {
        bool isShown = Ads().AttemptWatchAd(placement, Unlockable(), [this](const AdReward&) { ++_rewards; }, "");
        RunFrames(5);
        return isShown;
    }

    bool Watch(AdPlacement placement = AdPlacement::NobelsDiscount) {
        Load(placement);
        return Show(placement);
    }

    ConsentInteraction _consent = ConsentInteraction::AcceptAll;
    ServiceBehavior _adverts = ServiceBehavior::Succeed;
    int _rewards = 0;
};

TEST_F(AdsManagerTest, ADayHasOneFreeClaimAndFourAdverts) {
    EXPECT_TRUE(Ads().AttemptClaimDailyFree(Unlockable(), ""));
    EXPECT_FALSE(Ads().AttemptClaimDailyFree(Unlockable(), ""));
    EXPECT_EQ(Ads().GetRemainingAdsText(), "0/4");
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), CanRequestAd);
    // Permission is not enough: no advert has been loaded yet.
    EXPECT_FALSE(Show());

    for (int advert = 0; advert < 3; ++advert) EXPECT_TRUE(Watch());
    EXPECT_TRUE(Watch(AdPlacement::FactorySpawnCostReset));
    EXPECT_EQ(_rewards, 4);
    // The free claim and three adverts make 4. The fourth advert was for another placement: it
    // used up the allowance and called back, but took nothing off this price.
    EXPECT_EQ(Discount(), 4);

    Restart();
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), DailyLimitReached);
    // Skipping falls under the same daily limit as watching.
    EXPECT_FALSE(Ads().AttemptClaimSkipAds("spawn"));
    Away(24 * 3600);
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), DailyFree);
}

TEST_F(AdsManagerTest, AClockTurnedBackBringsNoFreeClaimOrAdvertsBack) {
    EXPECT_TRUE(Ads().AttemptClaimDailyFree(Unlockable(), ""));
    for (int advert = 0; advert < 4; ++advert) EXPECT_TRUE(Watch());
    // An earlier date is a different day too, but only a later one may renew the allowance.
    Restart(-2 * 24 * 3600);
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), DailyLimitReached);
    EXPECT_FALSE(Ads().AttemptClaimDailyFree(Unlockable(), ""));
    Restart(3 * 24 * 3600);
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), DailyFree);
}

TEST_F(AdsManagerTest, AnAdvertThatIsClosedEarlyOrFailsLeavesTheWayClear) {
    _screens->WatchesThrough = false;
    EXPECT_TRUE(Watch());

    // Loaded while the network still works, so the refusal strikes when the advert is shown. The
    // next Watch already fails at loading and returns false.
    Load();
    Platform::Get().SetBehavior("adverts", ServiceBehavior::Refuse);
    EXPECT_TRUE(Show());
    EXPECT_TRUE(WasLogged("Ad ContentFailed "));
    EXPECT_FALSE(Watch());
    EXPECT_TRUE(WasLogged("Rewarded ad failed to load"));
    EXPECT_EQ(Discount(), 0);

    Platform::Get().SetBehavior("adverts", ServiceBehavior::Succeed);
    _screens->WatchesThrough = true;
    EXPECT_TRUE(Watch());
    // Only the last advert was watched to its end; the one closed early and the failed ones paid
    // nothing.
    EXPECT_EQ(_rewards, 1);
}

TEST_F(AdsManagerTest, ARewardAfterMidnightStartsTheNewDaysCount) {
    for (int claim = 0; claim < 3; ++claim) Ads().AttemptClaimSkipAds("spawn");
    Away(24 * 3600);
    // The three claims belong to the day before, so this reward must reset the count itself and
    // give 1, not 4. The skip claim further down has to do the same.
    Watch();
    EXPECT_EQ(Ads().GetRemainingAdsText(), "1/4");
    Away(24 * 3600);
    Ads().AttemptClaimSkipAds("spawn");
    EXPECT_EQ(Ads().GetRemainingAdsText(), "1/4");
}

TEST_F(AdsManagerTest, LoadsOnlyWhatItLacksForItsOwnPlacements) {
    ServiceLine& network = Platform::Get().Line("adverts");
    int before = network.Count("LoadRewardedAd");
    Load(AdPlacement::Prestige);
    Load();
    Load();
    // Three calls, one request: the repeated load finds an advert that hasn't been shown yet and
    // adds none.
    EXPECT_EQ(network.Count("LoadRewardedAd"), before + 1);
    EXPECT_EQ(ErrorOf([] { AdmobService::Instance()->GetAdIdByAdPlacement(AdPlacement::Undefined); }),
              "No Ad Id for the requested AdPlacement Undefined");
}

TEST_F(AdsManagerTest, TheBootDoesNotWaitForALateNetworkAndTheMayorAsksAgainOnceItIsReady) {
    _adverts = ServiceBehavior::Late;
    Restart();
    // The network is late, yet the boot ends within 5 seconds and leaves the service
    // uninitialized.
    EXPECT_LT(Time::UnscaledElapsed(), 5);
    ASSERT_FALSE(AdmobService::Instance()->IsInitialized());
    ServiceLine& network = Platform::Get().Line("adverts");
    std::string unit = AdmobService::Instance()->GetAdIdByAdPlacement(AdPlacement::Mayor);
    EXPECT_EQ(network.Count("LoadRewardedAd", unit), 0);

    // Unlocked while the network isn't ready, so a request can't succeed yet. Exactly one must
    // follow once it is.
    GameManager::Instance()->GameFeatures->UnlockMayor();
    RunSeconds(network.LateSeconds + 11);
    EXPECT_TRUE(AdmobService::Instance()->IsInitialized());
    EXPECT_EQ(network.Count("LoadRewardedAd", unit), 1);
}

class AdsWithoutConsentTest : public AdsManagerTest {
protected:
    // Runs before the fixture's SetUp boots the game, so the denial is in place when consent is
    // asked for.
    AdsWithoutConsentTest() { _consent = ConsentInteraction::DenyAll; }
};

TEST_F(AdsWithoutConsentTest, NothingReachesTheNetworkButAdvertsCanBeSkipped) {
    // Uses up the free claim, which needs no consent, so that the status below is about adverts.
    Ads().AttemptClaimDailyFree(nullptr, "spawn");
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), NoConsent);
    EXPECT_FALSE(Watch());
    // Not even a load may reach the network, though Watch has just asked for one.
    EXPECT_TRUE(Platform::Get().Line("adverts").Calls().empty());

    IAPManager::Instance()->InitiatePurchaseProduct(Assets::Get<IAPProduct>("product-skip-adverts"));
    RunFrames(5);
    // The purchase takes precedence over the missing consent, since skipping needs no advert.
    EXPECT_EQ(Ads().GetRequestAdPossibleStatus(), SkipAdsPurchased);
}

} // namespace

} // namespace zt
