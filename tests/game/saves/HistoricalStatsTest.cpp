/*
 * Logs prestiges, purchase offers, location starts and one-time boosts in a running game, then
 * checks what the history answers about them. The first test also restarts the game, so its
 * answers come from the saved record, and uses that record to compare a local save with a cloud
 * save. The second relies on the order of boost and start, because a start divides the boosts
 * before it from those after.
 */
#include "game/economy/Boost.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SavesFixture.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {
namespace {

class HistoricalStatsTest : public SavesFixture {
protected:
    // Fetched from the game on each call and not kept, so that the lines after a restart read the
    // record the game holds then.
    static HistoricalStatsSavedProperties& History() { return *Game().HistoricalStats; }
};

TEST_F(HistoricalStatsTest, PrestigesAndOffersSurviveARestart) {
    History().PrestigeHistory.push_back({.LocationID = 1, .Amount = 1});
    History().LogPrestige(Here(), 4);
    History().LogPrestige(Here(), 5);
    // Counts entries and does not add up amounts: 4 and 5 were logged here, and the entry of
    // location 1 is left out.
    EXPECT_EQ(History().GetPrestigeHistoryForLocation(0), 2);
    PurchaseOfferSettings offer;
    offer.UID = "offer";
    EXPECT_EQ(History().TryGetPurchaseOfferHistoryEntry(offer), nullptr);
    History().LogPurchaseOfferOffered(offer);
    History().LogPurchaseOfferOffered(offer);
    History().LogPurchaseOfferPurchased(offer);
    DateTime purchase = Time::Now();

    Restart(60);
    EXPECT_EQ(History().GetPrestigeHistoryForLocation(0), 2);
    EXPECT_EQ(History().GetPrestigeHistoryForLocation(1), 1);
    EXPECT_EQ(History().GetPrestigeHistoryForLocation(2), 0);
    const PurchaseOfferHistoryEntry* entry = History().TryGetPurchaseOfferHistoryEntry(offer);
    ASSERT_TRUE(entry);
    // The purchase sets the two offers before it back to 0 and is itself counted once. Its time
    // must come through the restart unchanged.
    EXPECT_EQ(std::tuple(entry->TimesOfferedSinceLastPurchase, entry->TimesPurchased, entry->LastPurchased),
              std::tuple(0, 1, purchase));

    using enum SaveManager::SaveComparisonResult;
    // The amounts are summed over all locations: 1 + 4 + 5 = 10.
    EXPECT_EQ(SaveManager::GetLifetimePrestigePoints(&History()), 10);
    // The local history comes first and the cloud's second. A side without a history counts as
    // behind the one that has it.
    EXPECT_EQ(SaveManager::CompareSaves(nullptr, &History()).Result, CloudIsAhead);
    EXPECT_EQ(SaveManager::CompareSaves(&History(), nullptr).Result, CloudIsBehind);
    EXPECT_EQ(SaveManager::CompareSaves(&History(), &History()).Result, Equal);
}

TEST_F(HistoricalStatsTest, AOneTimeBoostBelongsToTheLocationsLatestStart) {
    constexpr auto DISCOUNT = BoostAttribute::ReduceLocationResetCost;
    History().LogOneTimeBoost(0, {.BoostAttribute = DISCOUNT, .BaseFloatAmount = 1});
    // Sets the first boost and the coming start at different times.
    RunSeconds(1);
    History().LogLocationStart(Here());
    History().LogOneTimeBoost(0, {.BoostAttribute = DISCOUNT, .BaseFloatAmount = 2});
    History().LogOneTimeBoost(0, {.BoostAttribute = BoostAttribute::Endurance});

    EXPECT_EQ(History().GetLocationTimesStarted(0), 2);
    EXPECT_EQ(History().GetLocationStartTime(0), Time::Now());
    // With false, boosts from before the latest start count too, which gives the amounts 1 and 2.
    // With true only the 2 is left. Endurance is another attribute and appears in neither.
    EXPECT_EQ(History().GetOneTimeBoosts(0, DISCOUNT, false)->size(), 2u);
    EXPECT_THAT(*History().GetOneTimeBoosts(0, DISCOUNT, true),
                testing::ElementsAre(testing::Field(&ActivatedOneTimeBoostEntry::Amnt, 2)));
    // Asking about a location without a history gives an empty result, while logging a boost for
    // it is an error.
    EXPECT_FALSE(History().GetOneTimeBoosts(9, DISCOUNT, false));
    EXPECT_EQ(ErrorOf([] { History().LogOneTimeBoost(9, {}); }), "No location history entry for location ID 9");
}

} // namespace
} // namespace zt
