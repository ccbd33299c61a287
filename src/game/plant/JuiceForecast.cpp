/*
 * Predicts juice use by playing the coming drinks through in order of time. ListDrinks merges the
 * drinkers' schedules; SecondsUntilEmpty walks them until the stock is gone, and GetBottlesUsed
 * counts those that fit a time limit. The estimates pick between these walks and plain average
 * rates. Endurance and purchase delays come in seconds, but the walks run in minutes.
 */
#include "game/plant/JuiceForecast.h"

#include "base/LineFit.h"

namespace zt {

namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

struct Drink {
    float minute;
    size_t drinker;
};

// `steps` is the number of steps to one unit: 1000 keeps three decimals, 100 keeps two.
float RoundTo(double value, double steps) { return static_cast<float>(std::nearbyint(value * steps) / steps); }

// In order of time; `countOf` says how many drinks to list for a drinker.
template <class CountOf>
std::vector<Drink> ListDrinks(const std::vector<JuiceForecast::Drinker>& drinkers, CountOf countOf) {
    std::vector<Drink> drinks;
    for (size_t drinker = 0; drinker < drinkers.size(); ++drinker) {
        auto [current, max] = drinkers[drinker];
        double count = std::ceil(countOf(current, max));
        // Without this, a maximum of 0 could give an endless count. A negative count passes and
        // lists nothing.
        if (!(max > 0) || !std::isfinite(count)) continue;
        // The first drink falls when the current endurance is used up, the others one maximum
        // apart: 30 s left of 60 s gives minutes 0.5, 1.5 and 2.5.
        for (int i = 0; i < count; ++i) drinks.push_back({RoundTo(current / 60.0 + max * (i / 60.0), 1000), drinker});
    }
    // Equal minutes are settled by the drinker's index, because std::sort does not keep the order
    // of equals.
    std::sort(drinks.begin(), drinks.end(), [](const Drink& a, const Drink& b) {
        return a.minute != b.minute ? a.minute < b.minute : a.drinker < b.drinker;
    });
    return drinks;
}

} // namespace

float JuiceForecast::GetTimePerBottle() const {
    if (Drinkers.empty()) return std::numeric_limits<float>::quiet_NaN();
    float bottlesPerSecond = 0;
    // Rates add up, times do not: maxima of 60 s and 30 s give 1/60 + 1/30 = 0.05 bottles a
    // second, thus 20 s a bottle.
    for (const Drinker& drinker : Drinkers) bottlesPerSecond += 1 / drinker.MaxEndurance;
    return RoundTo(1 / bottlesPerSecond, 100);
}

float JuiceForecast::GetBottleUsagePerMinute(bool includeAutoJuiceBuyer) const {
    float usage = Drinkers.empty() ? 0 : 60 / GetTimePerBottle();
    // Net use, which turns negative when more is bought than drunk. At 20 s a bottle and 2 bought
    // a minute it is 3 - 2 = 1.
    return includeAutoJuiceBuyer ? usage - static_cast<float>(AutoBuyAmount) : usage;
}

float JuiceForecast::AutoBuyShare() const {
    return AutoBuyAmount < 1 ? 0 : std::max(0.f, static_cast<float>(AutoBuyAmount) / GetBottleUsagePerMinute(false));
}

FuelEstimate JuiceForecast::GetRealWorldTimeEstimate(TimeSpan timeLimit, BigDouble startingBottles) const {
    float share = AutoBuyShare();
    if (Drinkers.empty()) return {0, share, 0};
    if (share >= 1) return {NEVER, share, 0};
    return GetZeroTimeApproximate(timeLimit, startingBottles);
}

FuelEstimate JuiceForecast::GetZeroTimeApproximate(std::optional<TimeSpan> timeLimit, BigDouble startingBottles) const {
    FuelEstimate estimate{NEVER, IsBuying() ? AutoBuyShare() : 0, 0};
    if (!Drinkers.empty() && estimate.IdlePercentage < 1) {
        estimate.Seconds = SecondsUntilEmpty(startingBottles.ToDouble());
        estimate.BottlesToSpend = Stock.ToDouble();
        if (IsBuying())
            estimate.BottlesToSpend +=
                AutoBuyAmount * (std::max(estimate.Seconds - SecondsToNextAutoBuy, 0.0) / 60 + 1);
    }
    // Seconds keeps the whole run even when the limit is shorter, so a caller has to cap it; just
    // the bottles are recounted for the limit.
    if (timeLimit && timeLimit->TotalSeconds() < estimate.Seconds)
        estimate.BottlesToSpend = GetBottlesUsed(startingBottles, timeLimit->TotalSeconds());
    return estimate;
}

double JuiceForecast::SecondsUntilEmpty(double startingBottles) const {
    // Lists at least ten drinks for each drinker, so that slow ones also shape the line: 600 s
    // left of a 600 s maximum would give 5 within the hour.
    auto anHourAhead = [](double current, double max) { return std::max(10.0, (3600 - current) / max); };
    double nextPurchase = IsBuying() ? SecondsToNextAutoBuy / 60.0 : 60;
    double bottles = startingBottles;
    std::vector<double> minutes, stocks;
    for (const Drink& drink : ListDrinks(Drinkers, anHourAhead)) {
        // A purchase due at the very minute of a drink is credited first, so that drink still
        // finds a bottle.
        for (; drink.minute >= nextPurchase; ++nextPurchase) bottles += AutoBuyAmount;
        if (bottles <= 0) return drink.minute * 60.0;
        minutes.push_back(drink.minute);
        stocks.push_back(bottles--);
    }

    LineFit fit = FitLine(minutes, stocks);
    if (fit.slope == 0) return NEVER;
    // Slow drinkers are listed far past the quick ones, and the purchases of that quiet stretch can tilt the line up.
    if (fit.slope > 0) return 60 * startingBottles / GetBottleUsagePerMinute(IsBuying());
    // Where the fitted line meets zero: an intercept of 120 bottles and a slope of -1 a minute
    // give 7200 s.
    return -60 * fit.intercept / fit.slope;
}

int JuiceForecast::GetBottlesUsed(BigDouble startingBottles, double timeLimit) const {
    double bottles = startingBottles.ToDouble();
    double lastMinute = timeLimit / 60;
    double nextPurchase = AutoBuyAmount >= 1 ? SecondsToNextAutoBuy / 60.0 : lastMinute;
    // The earliest second at which a bottle can be had. With neither stock nor purchases it is the
    // limit itself, which leaves no drinks to list.
    double firstBottle = bottles > 0 ? -NEVER : AutoBuyAmount >= 1 ? SecondsToNextAutoBuy : timeLimit;
    std::vector<Drink> drinks = ListDrinks(
        Drinkers, [&](double current, double max) { return (timeLimit - std::max(current, firstBottle)) / max; });

    // Waiting for a purchase puts off all of a drinker's later drinks alike.
    std::vector<double> delays(Drinkers.size());
    auto minuteOf = [&](size_t index) { return drinks[index].minute + delays[drinks[index].drinker]; };
    std::vector<size_t> waiting;
    for (size_t index = 0; index < drinks.size(); ++index) {
        double minute = minuteOf(index);
        if (lastMinute < minute) return static_cast<int>(index);
        for (; nextPurchase <= minute; ++nextPurchase) bottles += AutoBuyAmount;
        // Once the last bottle is gone, whoever is due before the next purchase has to wait for
        // it.
        if (--bottles > 0) continue;

        waiting.clear();
        for (size_t next = index + 1; next < drinks.size() && waiting.size() < Drinkers.size(); ++next) {
            if (minuteOf(next) >= nextPurchase) break;
            // Each drinker is entered once, however many of their drinks fall before the purchase,
            // so the delay is added once.
            if (!Contains(waiting, drinks[next].drinker)) waiting.push_back(drinks[next].drinker);
        }
        for (size_t drinker : waiting) delays[drinker] += nextPurchase - minute;
    }
    return static_cast<int>(drinks.size());
}

BigDouble JuiceForecast::GetFueldToSpendByIdleTime(double idleSecondsPassed) const {
    // Rejects both the not-a-number of an empty list and the 0 that a drinker without a maximum
    // produces.
    if (!std::isnormal(GetTimePerBottle())) return 0;
    return BigDouble::Min(idleSecondsPassed / 60 * GetBottleUsagePerMinute(true), Stock);
}

} // namespace zt
