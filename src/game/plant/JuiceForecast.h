#pragma once

#include "engine/Prelude.h"
#include "game/plant/IFuelManager.h"

namespace zt {

// Works out how long a stock of crank juice lasts, from a snapshot of who drinks it and what is bought.
struct JuiceForecast {
    // In seconds of cranking.
    struct Drinker {
        float CurrentEndurance = 0;
        float MaxEndurance = 0;
    };

    // Seconds between two bottles, all drinkers together; not a number without any.
    float GetTimePerBottle() const;
    float GetBottleUsagePerMinute(bool includeAutoJuiceBuyer) const;
    FuelEstimate GetRealWorldTimeEstimate(TimeSpan timeLimit, BigDouble startingBottles) const;
    // Walks through an hour of drinks at least, and extrapolates if the stock outlasts them.
    FuelEstimate GetZeroTimeApproximate(std::optional<TimeSpan> timeLimit, BigDouble startingBottles) const;
    int GetBottlesUsed(BigDouble startingBottles, double timeLimit) const;
    BigDouble GetFueldToSpendByIdleTime(double idleSecondsPassed) const;

    std::vector<Drinker> Drinkers;
    BigDouble Stock;
    int AutoBuyAmount = 0;
    bool IsAutoBuyerActive = false;
    float SecondsToNextAutoBuy = 0;

private:
    bool IsBuying() const { return AutoBuyAmount >= 1 && IsAutoBuyerActive; }
    float AutoBuyShare() const;
    double SecondsUntilEmpty(double startingBottles) const;
};

} // namespace zt
