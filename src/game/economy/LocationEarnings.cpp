/*
 * Turns power into cash and other resources, for a live tick as well as for a longer idle span.
 * Each clock tick passes the current power to GetEarningsPerPower and credits the result through
 * ChangeResource. GetEarningsPerPower itself changes no balance, so it can also be used for
 * estimates, with setRevenuePerTick false to leave the published rates alone.
 */
#include "game/city/ConsumerManager.h"
#include "game/core/CalcUtils.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/Location.h"
#include "game/inventory/FactoryManager.h"
#include "game/inventory/InventoryManager.h"

namespace zt {
namespace {

// Power of 1000 earns 5 cash per tick, which at half a second per tick is 10 per second.
constexpr float CASH_PER_TICK_PER_WATT = 0.005f;
constexpr double SECONDS_PER_TICK = 0.5;

} // namespace

void Location::GameClock_GameTickPassed() {
    // The total is split among the consumers again inside the call. The 1 stands for a single
    // tick.
    EarningsWrapper earnings = GetEarningsPerPower(CurrentPower.Total(), true, 1);
    LatestEarningsPerTick.Set(earnings);
    for (const auto& [type, amount] : *earnings.EarnedResources) ChangeResource(type, amount);
}

// The power must cover the whole span, because the demands are multiplied by idleGameSeconds too.
// That argument counts ticks: 120 becomes a span of 60 seconds.
EarningsWrapper Location::GetEarningsPerPower(BigDouble power, bool setRevenuePerTick, double idleGameSeconds) {
    // Without a usable power figure the result is zero cash, and the published rates keep their
    // last values.
    if (power.IsNaN()) return EarningsWrapper(ResourceAmounts{{ZTResourceTypes::Cash, 0}});

    PowerBreakdown load = GetLoadPerTick();
    PowerBreakdown available = GetAvailablePowerBreakdown(power, idleGameSeconds);
    BigDouble cityPower = available.GetPowerByType(PowerConsumerType::City);
    ResourceAmounts earned;

    // While the game runs, the factory's own conveyor delivers its products.
    auto* factory = GetSaveable<FactoryManager>();
    if (factory && idleGameSeconds > 1) {
        float ratio = MathSafe::SafeClamp01(available.GetPowerByType(PowerConsumerType::Factory),
                                            factory->GetFactoryPowerDemand());
        TimeSpan span = TimeSpan::FromSeconds(idleGameSeconds * SECONDS_PER_TICK);
        for (const auto& [type, progression] : factory->GetPotentialProductionProgression(span, ratio))
            earned[type] = progression.AmountToIncrease;
    }

    float cityRatio = MathSafe::SafeClamp01(cityPower, load.GetPowerByType(PowerConsumerType::City) * idleGameSeconds);
    AddEarningsForNonFactoryResource(earned, cityRatio, factory, idleGameSeconds);

    // Listeners rely on cash being the last change of a tick.
    BigDouble cash = GetCashEarningPerTickPerLoad(cityPower);
    // Assigning alone could leave an existing cash entry at its old place in the order, so it is
    // removed first and then added at the end.
    earned.erase(ZTResourceTypes::Cash);
    earned[ZTResourceTypes::Cash] = cash;

    EarningsWrapper earnings(std::move(earned));
    if (setRevenuePerTick) {
        SetRevenuePerTick(cash);
        SetEarningsPerTick(earnings);
    }
    return earnings;
}

void Location::AddEarningsForNonFactoryResource(ResourceAmounts& earnings, float powerRatio, FactoryManager* factory,
                                                double idleGameSeconds) {
    for (const auto& [resource, cityBoosts] : City().GetResourceConsumerBoosts()) {
        // Resources assigned to the factory are left out on live ticks too, or they would be
        // earned both here and by the factory.
        if (resource == ZTResourceTypes::NA || (factory && factory->IsAssignedResource(resource))) continue;
        BoostSummary boosts = cityBoosts.Merge(InventoryManager::Instance()->GetLocationBoostSummary(ID(), resource));
        // The base is 0, so the yield comes from the boosts alone. A boosted yield of 4 at half
        // power over 10 ticks gives 20.
        earnings[resource] = boosts.ApplyBoost(0) * powerRatio * idleGameSeconds;
    }
}

BigDouble Location::GetCashEarningPerTickPerLoad(BigDouble load) { return CASH_PER_TICK_PER_WATT * load; }

void Location::SetRevenuePerTick(BigDouble value) {
    BigDouble previous = std::exchange(RevenuePerTick, value);
    RevenuePerTickChanged.Raise({previous, value});
}

} // namespace zt
