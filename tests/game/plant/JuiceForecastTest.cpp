/*
 * Checks the arithmetic that predicts when the bottles run out and how many an absence uses up. A
 * forecast takes the drinkers, each with the seconds until the first drink and between drinks,
 * then the stock and the auto buyer's amount and timing. Small cases are worked out by hand, and
 * random ones are compared with CountDrinksSlowly, which replays the drinks one by one.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "game/plant/JuiceForecast.h"

namespace zt {

namespace {

const TimeSpan DAY = TimeSpan::FromSeconds(86400);

FuelEstimate Estimate(const JuiceForecast& forecast) { return forecast.GetZeroTimeApproximate({}, forecast.Stock); }

// The plain way: every wait rewrites all of that drinker's later drinks.
int CountDrinksSlowly(const JuiceForecast& forecast, double limit) {
    double bottles = forecast.Stock.ToDouble();
    // Times are in minutes from here on, so purchases lie exactly 1 apart. Without a buyer the
    // next purchase is put at the limit.
    double next = (forecast.AutoBuyAmount >= 1 ? forecast.SecondsToNextAutoBuy : limit) / 60;
    std::vector<std::pair<double, size_t>> drinks;
    for (size_t seat = 0; seat < forecast.Drinkers.size(); ++seat) {
        auto [current, max] = forecast.Drinkers[seat];
        // With an empty stock nobody can drink before the first purchase, so fewer drinks fit into
        // the time.
        double start = bottles > 0 ? current : std::max<double>(current, next * 60);
        for (int i = 0; i < std::ceil((limit - start) / max); ++i)
            drinks.emplace_back((current + max * i) / 60.0, seat);
    }
    std::sort(drinks.begin(), drinks.end());
    for (size_t index = 0; index < drinks.size(); ++index) {
        double minute = drinks[index].first;
        if (limit / 60 < minute) return static_cast<int>(index);
        for (; next <= minute; ++next) bottles += forecast.AutoBuyAmount;
        if (--bottles > 0) continue;
        // The last bottle is gone, so whoever would drink before the next purchase has to wait for
        // it. The seats are collected first, because moving the drinks changes the very times this
        // search compares.
        std::vector<size_t> waiting;
        for (size_t i = index + 1; i < drinks.size() && drinks[i].first < next; ++i)
            waiting.push_back(drinks[i].second);
        for (size_t i = index + 1; i < drinks.size(); ++i) {
            if (Contains(waiting, drinks[i].second)) drinks[i].first += next - minute;
        }
    }
    return static_cast<int>(drinks.size());
}

TEST(JuiceForecastTest, FindsTheFirstDrinkWithoutABottle) {
    // Drinks fall at 30, 90 and 150 seconds. Two bottles cover the first two, so the third is the
    // one that goes without.
    FuelEstimate estimate = Estimate({{{30, 60}}, 2});
    EXPECT_EQ(estimate.Seconds, 150);
    EXPECT_EQ(estimate.BottlesToSpend, 2);
    EXPECT_EQ(estimate.IdlePercentage, 0);

    // Two a minute are drunk, and one is bought.
    estimate = Estimate({{{15, 30}}, 2, 1, true, 30});
    EXPECT_EQ(estimate.Seconds, 135);
    EXPECT_EQ(estimate.IdlePercentage, 0.5f);
    // The 105 seconds run from the first purchase at 30 to the end at 135.
    EXPECT_EQ(estimate.BottlesToSpend, 2 + (105.0 / 60 + 1));
}

TEST(JuiceForecastTest, ExtrapolatesAStockThatOutlastsTheHour) {
    EXPECT_NEAR(Estimate({{{60, 60}}, 500}).Seconds, 501 * 60, 0.01);
    // The drinkers take 3 and 0.1 bottles a minute and the buyer brings 3, so 50 bottles shrink by
    // 0.1 a minute and last about 500 minutes.
    EXPECT_NEAR(Estimate({{{20, 20}, {600, 600}}, 50, 3, true, 60}).Seconds, 60 * 50 / 0.1, 300);
}

TEST(JuiceForecastTest, NobodyDrinkingOrACoveringBuyerNeverRunsOut) {
    JuiceForecast empty{{}, 5};
    EXPECT_TRUE(std::isinf(Estimate(empty).Seconds));
    EXPECT_EQ(empty.GetRealWorldTimeEstimate(DAY, 5).Seconds, 0);
    EXPECT_EQ(empty.GetFueldToSpendByIdleTime(600), 0);

    JuiceForecast covered{{{10, 30}}, 5, 2, true, 60};
    EXPECT_TRUE(std::isinf(Estimate(covered).Seconds));
    FuelEstimate estimate = covered.GetRealWorldTimeEstimate(DAY, 5);
    EXPECT_TRUE(std::isinf(estimate.Seconds));
    EXPECT_EQ(estimate.BottlesToSpend, 0);
}

TEST(JuiceForecastTest, AShortAbsenceTakesOnlyWhatWasDrunk) {
    JuiceForecast forecast{{{30, 60}}, 10};
    // Drinks at 30, 90 and 150 fall within the 200 seconds; the next would be at 210.
    EXPECT_EQ(forecast.GetRealWorldTimeEstimate(TimeSpan::FromSeconds(200), 10).BottlesToSpend, 3);
    EXPECT_EQ(forecast.GetBottlesUsed(0, 200), 0);
    EXPECT_EQ(forecast.GetFueldToSpendByIdleTime(180), 3);
    // However long the time, no more than the stock can be spent.
    EXPECT_EQ(forecast.GetFueldToSpendByIdleTime(1e6), 10);
}

TEST(JuiceForecastTest, CountsDrinksThatWaitForAPurchase) {
    Random random(7);
    // Eighths of a minute are exact, so no rounding tells the two ways apart.
    auto seconds = [&](int least, int most) { return 7.5f * static_cast<float>(random.Range(least, most)); };
    for (int round = 0; round < 300; ++round) {
        JuiceForecast forecast{{}, random.Range(0, 8), random.Range(0, 5), true, seconds(0, 9)};
        for (int seats = random.Range(1, 5); seats > 0; --seats)
            forecast.Drinkers.push_back({seconds(0, 9), seconds(1, 20)});
        double limit = seconds(1, 200);
        ASSERT_EQ(forecast.GetBottlesUsed(forecast.Stock, limit), CountDrinksSlowly(forecast, limit)) << round;
    }
}

} // namespace

} // namespace zt
