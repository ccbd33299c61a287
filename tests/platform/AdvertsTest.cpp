/*
 * Checks rewarded adverts through the order of their events. Load subscribes to an advert's
 * events, Show adds the reward callback, and all of them append words to one string that Events
 * hands back and clears. A single comparison thus covers which events came, how often and in what
 * order.
 */
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

class AdvertsTest : public PlatformFixture {
protected:
    RewardedAdPtr Load() {
        RewardedAdPtr ad;
        Services().Adverts().LoadRewardedAd(nullptr, "unit", [&](const auto& loaded, const auto&) { ad = loaded; });
        Settle();
        // A refused load leaves no advert to subscribe to.
        if (!ad) return ad;
        ad->Paid.Subscribe(this, [this] { _events += "paid "; });
        ad->Failed.Subscribe(this, [this] { _events += "failed "; });
        ad->Closed.Subscribe(this, [this] { _events += "closed "; });
        return ad;
    }

    void Show(const RewardedAdPtr& ad) {
        ad->Show(nullptr, [this](const auto&) { _events += "reward "; });
    }

    std::string Events() {
        Settle();
        // Emptying the string limits each check to what happened since the one before.
        return std::exchange(_events, {});
    }

    std::string _events;
};

TEST_F(AdvertsTest, RewardsOnceAndOnlyIfWatchedThrough) {
    auto ad = Load();
    EXPECT_TRUE(ad->CanShowAd());
    Show(ad);
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(Events(), "paid reward closed ");
    Show(ad);
    EXPECT_EQ(Events(), "failed ");

    _player->WatchesThrough = false;
    Show(Load());
    EXPECT_EQ(Events(), "paid closed ");
}

TEST_F(AdvertsTest, AShowingOutlivesItsAdvertAndExcludesAnother) {
    auto first = Load();
    auto second = Load();
    Show(first);
    first->Destroy();
    first.reset();
    Show(second);
    // The second advert fails while the first is showing, and the first still pays out and closes
    // although it was destroyed.
    EXPECT_EQ(Events(), "paid failed reward closed ");
}

TEST_F(AdvertsTest, ARefusingNetworkNeitherShowsNorLoads) {
    auto ad = Load();
    Services().SetBehavior("adverts", ServiceBehavior::Refuse);
    Show(ad);
    EXPECT_EQ(Events(), "failed ");
    EXPECT_EQ(Load(), nullptr);
}

} // namespace
} // namespace zt
