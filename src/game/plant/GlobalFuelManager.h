#pragma once

#include "game/core/Singleton.h"

namespace zt {

class IFuelManager;
class Location;

// In bottles a minute.
struct GlobalAutoJuiceData {
    OrderedMap<int, int> AllocationByLocation;
    int MaxBottles = 0;
    int AllocatedJuiceAmount = 0;
    int UnallocatedJuiceAmount = 0;
};

// Shares out the auto-buyer's bottles: each location spends its own grant first, then the pool that all have in common.
class GlobalFuelManager : public Singleton<GlobalFuelManager> {
public:
    bool CanAutoAmountChange(int change, const Location* location) const;
    const GlobalAutoJuiceData& AutoJuiceData() const { return _autoJuiceData; }
    int MaxCrankJuiceBuyAmount() const { return _autoJuiceData.MaxBottles; }
    int AllocatedCrankJuiceAmount() const { return _autoJuiceData.AllocatedJuiceAmount; }

    Event<GlobalAutoJuiceData> CrankJuiceDataChanged;

private:
    void Start() override;
    Task<> InitializeAfterBoot();
    void SetCurrentLocation(Location* location);
    void UpdateAutoJuiceData();

    Ref<Location> _currentLocation;
    Ref<IFuelManager> _currentFuel;
    GlobalAutoJuiceData _autoJuiceData;
    bool _isInitialized = false;
};

} // namespace zt
