#pragma once

#include "game/core/Observable.h"
#include "game/core/VariableChangedEventArgs.h"

namespace zt {

class Location;
struct IFuelSavedProperties;

struct FuelEstimate {
    // Real seconds until the fuel runs out; infinity for never.
    double Seconds = 0;
    // The share of the consumption that the auto-buyer covers.
    float IdlePercentage = 0;
    double BottlesToSpend = 0;
};

// A plant's stock of fuel.
class IFuelManager {
public:
    virtual ~IFuelManager() = default;

    virtual void Initialize(Location* location) = 0;
    // 0 seconds when nobody drinks. With `ignoreCurrentBottles` the stock counts as full.
    virtual FuelEstimate GetRealWorldTimeEstimate(TimeSpan timeLimit, bool ignoreCurrentBottles) const = 0;
    virtual BigDouble GetFueldToSpendByIdleTime(double idleSecondsPassed) const = 0;
    // At most the stock.
    virtual void SpendFuel(BigDouble amountToSpend) = 0;
    virtual BigDouble GetFuel() const = 0;
    virtual bool Load(const IFuelSavedProperties* loadedProperties) = 0;
    virtual void PrestigeReset(bool isHardReset) = 0;
    virtual BigDouble GetMaxCapacity(std::optional<int> inventionLevel = {},
                                     std::optional<int> abilityLevel = {}) const = 0;
    virtual std::shared_ptr<IFuelSavedProperties> GetSavedProperties() const = 0;
    virtual void SetStartingFuel(int startingFuel) = 0;

    Event<VariableChangedEventArgs<BigDouble>> BottlesChanged;
    // Bottles a minute.
    Observable<int> AutoBuyAmount;
};

} // namespace zt
