/*
 * Pins down the numbers by which offers are ranked: the wait until a price can be paid, the worth
 * of an item to unfinished recipes, and the scores of soft and hard slots. The first two are plain
 * functions tested without the game. The slot and history tests need the small shop of ShopTest,
 * because they score its offers against a running town and its purchase history.
 */
#include "game/inventory/RecipeState.h"
#include "game/inventory/config/CraftingRecipe.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/OfferScoring.h"
#include "game/shop/ShopTest.h"

namespace zt {

namespace {

using namespace OfferScoring;
using OfferScoringTest = ShopTest;

TEST(TimeToAffordTest, FollowsTheRateUnlessItIsOutOfReach) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    struct Case {
        bool isStarter;
        BigDouble need, rate;
        double minutes;
    };
    // An ordinary wait is need over rate, 100 / 8 = 12.5 minutes. A rate of zero or NaN gives
    // infinity, and so does a wait as long as two million minutes. A starter offer still gets a
    // finite wait without income, but follows the rate once there is one: 90 / 9 = 10. The last
    // row lies beyond the range of a double, so the division has to be done before converting.
    for (const Case& row : std::vector<Case>{{false, 0, 0, 0},
                                             {false, 100, 8, 12.5},
                                             {false, 100, 0, INFINITE},
                                             {false, 100, BigDouble::NaN(), INFINITE},
                                             {false, 2e6, 1, INFINITE},
                                             {true, 90, 0, 3},
                                             {true, 90, 9, 10},
                                             {false, BigDouble::Parse("2e400"), BigDouble::Parse("1e400"), 2}}) {
        PurchaseOfferSettings offer;
        offer.IsStarterOffer = row.isStarter;
        EXPECT_EQ(ComputeTtaMinutes(offer, row.need, row.rate), row.minutes)
            << row.need.ToString() << " at " << row.rate.ToString();
    }
}

TEST(RecipeProgressTest, CompletesTheNearestRecipesFirst) {
    InventoryItemPrototype item, other;
    CraftingRecipe recipe;
    auto lacking = [&](int missing, int others) {
        return RecipeState{&recipe, 0, {}, {{&item, missing}, {&other, others}}};
    };
    std::vector<RecipeState> recipes{lacking(2, 15), lacking(4, 0), lacking(1, 0)};

    EXPECT_FLOAT_EQ(RecipeProgress(item, 1, recipes), 1);
    // One item completes the recipe that lacks one, and the two left are half of the four that the
    // next recipe lacks: 1 + 2/4. The recipe lacking two comes last because its 15 other items
    // count against its nearness.
    EXPECT_FLOAT_EQ(RecipeProgress(item, 3, recipes), 1.5f);
    // Two complete, and the four left go twice round the recipe that lacks two: 2 + 2 x 1/8.
    EXPECT_FLOAT_EQ(RecipeProgress(item, 9, recipes), 2.25f);
    // Three items go one and a half times round a recipe that lacks two: 1.5 x 1/8 = 0.1875.
    EXPECT_FLOAT_EQ(RecipeProgress(item, 3, {lacking(2, 15)}), 0.1875f);
    // More than every recipe lacks, and nothing to go round.
    EXPECT_FLOAT_EQ(RecipeProgress(item, 7, {lacking(4, 0), lacking(1, 0)}), 2);
    EXPECT_THROW(RecipeProgress(item, 1, {lacking(0, 1)}), Error);
}

TEST_F(OfferScoringTest, ASoftSlotPrefersWhatIsSoonAffordable) {
    RuleContext context(&Town());
    ShopSlotSettings slot;
    auto score = [&](int tta) { return GetScoreForSoftSlot(Offer("always"), context, tta, slot, 0); };
    EXPECT_FLOAT_EQ(score(0), 1e6f);
    EXPECT_NEAR(score(NEVER), 0.000466, 1e-6);

    slot.IdealTTAMinutes = 33;
    // Despite its name this is the longest wait that the slot accepts: 99 minutes still scores and
    // 100 is excluded.
    slot.MinTTAMinutes = 99;
    EXPECT_FLOAT_EQ(score(99), 10000 + 5.f / 3);
    EXPECT_EQ(score(100), EXCLUDED);
}

TEST_F(OfferScoringTest, RepeatedResourcesAndOddPricesCountAgainstAnOffer) {
    RuleContext context(&Town());
    context.AddAlreadySelectedOffer(&Offer("items"));
    // The item offer selected above shares no resource with this one, so the first factor is 1.
    // Each research offer added after that takes off a tenth, down to a floor of 0.7.
    for (float factor : {1.f, 0.9f, 0.8f, 0.7f, 0.7f}) {
        EXPECT_FLOAT_EQ(ScoreForUniqueZTResourceOffer(Offer("always"), context), factor);
        context.AddAlreadySelectedOffer(&Offer("near"));
    }

    ShopSlotSettings slot;
    for (auto [ideal, factor] : {std::pair{10, 1.5f}, {8, 0.96f}, {1000, 0.6f}}) {
        slot.IdealCurrencyCost = ideal;
        // The context still holds the repeated research offers, hence the 0.7. The price is 10, so
        // the first row meets its ideal exactly.
        EXPECT_FLOAT_EQ(GetScoreForHardSlot(Offer("always"), context, slot, 1), factor * 0.7f);
    }
}

TEST_F(OfferScoringTest, HistoryRestsWhatWasBoughtAndFadesWhatWasPassedOver) {
    HistoricalStatsSavedProperties& history = *GameManager::Instance()->HistoricalStats;
    const PurchaseOfferSettings& offer = Offer("always");
    DateTime start = Time::Now();
    // Hours are counted from the start and not from the previous call. The call with 0 therefore
    // leaves the clock at the start, where the offer and its purchase are then logged.
    auto factorAfter = [&](double hours) {
        Time::SetWallClock(start.AddHours(hours));
        return ScoreForRecentlyPurchased(offer);
    };
    EXPECT_EQ(factorAfter(0), 1);

    history.LogPurchaseOfferOffered(offer);
    history.LogPurchaseOfferPurchased(offer);
    EXPECT_EQ(factorAfter(11), 0);
    EXPECT_FLOAT_EQ(factorAfter(13), 1.05f);
    EXPECT_FLOAT_EQ(factorAfter(60), 1.15f);

    for (int times = 0; times < 7; ++times) history.LogPurchaseOfferOffered(offer);
    EXPECT_FLOAT_EQ(factorAfter(60), 0.75f);
}

} // namespace

} // namespace zt
