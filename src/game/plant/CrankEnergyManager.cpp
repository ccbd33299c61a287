/*
 * Keeps the stock of juice bottles for one location: it buys them on request or on a timer, hands
 * them out, saves and loads them, and estimates how long they will last. Purchases, spending,
 * loading and resets go through SetBottles, which rounds the count and raises BottlesChanged.
 * Initialize must come first, as it supplies the location and settings that the other methods
 * read; Update then waits for the active location before it runs the timer. For the estimates,
 * Forecast copies the present state into a JuiceForecast, which does the sums.
 */
#include "game/plant/CrankEnergyManager.h"

#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/GlobalFuelManager.h"
#include "game/plant/JuiceForecast.h"
#include "game/plant/MuscleArea.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/config/PowerSourcePrototype.h"

namespace zt {

namespace {

constexpr float TICK_SECONDS = 0.1f;

} // namespace

void CrankEnergyManager::Initialize(Location* location) {
    _location = location;
    m_crankSettings = location->LocationAsset->PowerSourcePrototype.As<CrankSettings>();
    // A new automatic amount refreshes the estimate without waiting for the next tick.
    AutoBuyAmount.ChangedWithoutVariables.Subscribe(this, &CrankEnergyManager::SetZeroTime);
    InitializeMachine();
    StartRoutine(RunOnceActive());
}

Task<> CrankEnergyManager::RunOnceActive() {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _isInitialized = true;
}

void CrankEnergyManager::Update() {
    if (!_isInitialized || !_location) return;
    _autoJuiceBuyerTickCounter += Time::Delta();
    if (_autoJuiceBuyerTickCounter < TICK_SECONDS) return;
    // The whole gathered time is moved over, not just TICK_SECONDS, so none is lost: frames of
    // 0.04 s pass the test at the third, and 0.12 s are added.
    _autoBuyerSecondsPassed += std::exchange(_autoJuiceBuyerTickCounter, 0);

    if (AutoBuyAmount.Value() >= 1 && IsAutoBuyerActive()) {
        // The timer restarts only after a purchase that went through, so a refused one is tried
        // again at the next tick.
        if (_autoBuyerSecondsPassed >= _autoBuyerSecondsToBuy && BuyBottles(AutoBuyAmount.Value()))
            _autoBuyerSecondsPassed = 0;
        _timeToBuyRatio = _autoBuyerSecondsPassed / _autoBuyerSecondsToBuy;
        _timeToNextAutoBuy = _autoBuyerSecondsToBuy - _autoBuyerSecondsPassed;
    }
    SetZeroTime();
}

void CrankEnergyManager::SetBottles(BigDouble bottles) {
    bottles = BigDouble::Floor(bottles);
    if (bottles == m_bottles) return;
    // Braced arguments are evaluated from left to right, so the exchange stores the new count and
    // yields the old one before listeners are called.
    BottlesChanged.Raise({std::exchange(m_bottles, bottles), bottles});
}

void CrankEnergyManager::SpendFuel(BigDouble amountToSpend) {
    // Spending stops at an empty stock, and SetBottles rounds down, so 2.5 from 10 leaves 7.
    if (!amountToSpend.IsNaN()) SetBottles(m_bottles - BigDouble::Min(amountToSpend, m_bottles));
}

bool CrankEnergyManager::ConsumeBottles(BigDouble bottlesToConsume) {
    // A short stock is not a failure: asking for 5 with 3 left takes 3 and returns true. The
    // result is false when nothing can be taken.
    BigDouble taken = BigDouble::Min(bottlesToConsume, m_bottles);
    if (!(taken > 0)) return false;
    SetBottles(m_bottles - taken);
    return true;
}

BigDouble CrankEnergyManager::GetMaxCapacity(std::optional<int> inventionLevel, std::optional<int> abilityLevel) const {
    auto rewardOf = [this](PlantUpgrades upgrade, std::optional<int> level) {
        return InventionsManager::Instance()->GetPlantUpgradeReward(upgrade, UpgradeScope::Either,
                                                                    _location->LocationAsset, level);
    };
    BigDouble extension = rewardOf(PlantUpgrades::CrankJuiceCapacityExtension, inventionLevel);
    BigDouble multiplier = rewardOf(PlantUpgrades::CrankJuiceCapacityMultiplier, abilityLevel);
    // With a start of 20, an extension of 5 and a multiplier reward of 0.5 this is 25 times 1.5,
    // or 37.5, so 37.
    return BigDouble::Floor((m_crankSettings->JuiceStartingCapacity + extension) * (1 + multiplier));
}

BigDouble CrankEnergyManager::GetBottlePurchaseCost() const { return m_crankSettings->JuiceBottleStartingPrice; }

bool CrankEnergyManager::BuyBottles(BigDouble numberOfBottles) {
    // The stock can exceed the capacity after a prestige or a grant, and bottles are never sold back.
    BigDouble bottles = BigDouble::Max(0, BigDouble::Min(numberOfBottles, GetMaxCapacity() - m_bottles));
    if (!_location->MakePurchase(GetBottlePurchaseCost() * bottles)) return false;
    SetBottles(m_bottles + bottles);
    return true;
}

void CrankEnergyManager::BuyMaxBottles() {
    BuyBottles(GetThirstyMusclesCount());
    // This count is worked out after the first purchase, from the money and room that are left by
    // then; BuyBottles still trims it to the capacity.
    BuyBottles(GetMaximumPurchasableBottles());
}

BigDouble CrankEnergyManager::GetRoomForBottles() const {
    // Each thirsty muscle counts as room for one bottle beyond the capacity.
    return GetMaxCapacity() - m_bottles + GetThirstyMusclesCount();
}

BigDouble CrankEnergyManager::GetMaximumPurchasableBottles() const {
    return BigDouble::Min(BigDouble::Floor(_location->GetCurrentMoney() / GetBottlePurchaseCost()),
                          GetRoomForBottles());
}

bool CrankEnergyManager::IsBottlePurchasePossible(BigDouble numberOfBottles) const {
    return _location->IsPurchasePossible(GetBottlePurchaseCost() * numberOfBottles) &&
           numberOfBottles <= GetRoomForBottles();
}

void CrankEnergyManager::AddMuscle(MuscleArea* seat) {
    // A seat listed twice would count double among the thirsty and in the forecast.
    if (!Contains(m_activeMuscles, seat)) m_activeMuscles.push_back(seat);
}

void CrankEnergyManager::RemoveMuscle(MuscleArea* seat) { RemoveFirst(m_activeMuscles, seat); }

int CrankEnergyManager::GetThirstyMusclesCount() const {
    return CountIf(m_activeMuscles, [](const Ref<MuscleArea>& seat) { return seat->IsThirsty(); });
}

bool CrankEnergyManager::AreMusclesHired() const {
    return !WorkersManager::Instance()->GetWorkersByLocation(_location->ID()).empty();
}

bool CrankEnergyManager::IsAutoBuyerActive() const {
    return InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::AutoCrankJuiceBuyer, UpgradeScope::Either,
                                                               _location->LocationAsset);
}

bool CrankEnergyManager::CanChangeAmount(int changeAmount) const {
    return GlobalFuelManager::Instance()->CanAutoAmountChange(changeAmount, _location);
}

bool CrankEnergyManager::AttemptChangeAutoAmount(int changeAmount) {
    if (!CanChangeAmount(changeAmount)) return false;
    AutoBuyAmount.Set(AutoBuyAmount.Value() + changeAmount);
    return true;
}

JuiceForecast CrankEnergyManager::Forecast() const {
    JuiceForecast forecast{{}, m_bottles, AutoBuyAmount.Value(), IsAutoBuyerActive(), _timeToNextAutoBuy};
    for (const Ref<MuscleArea>& seat : m_activeMuscles) {
        // A seat without an active muscle adds no drinker.
        if (Ref<IWorker> muscle = seat->ActiveMuscle())
            forecast.Drinkers.push_back({muscle->CurrentEndurance(), muscle->MaxEndurance()});
    }
    return forecast;
}

void CrankEnergyManager::SetZeroTime() {
    FuelEstimate estimate = Forecast().GetZeroTimeApproximate({}, m_bottles);
    IdlePercentage.Set(estimate.IdlePercentage);
    ZeroTime.Set(estimate.Seconds);
}

FuelEstimate CrankEnergyManager::GetRealWorldTimeEstimate(TimeSpan timeLimit, bool ignoreCurrentBottles) const {
    // Ignoring the current bottles means reckoning with a full stock, not an empty one.
    return Forecast().GetRealWorldTimeEstimate(timeLimit, ignoreCurrentBottles ? GetMaxCapacity() : m_bottles);
}

BigDouble CrankEnergyManager::GetFueldToSpendByIdleTime(double idleSecondsPassed) const {
    return Forecast().GetFueldToSpendByIdleTime(idleSecondsPassed);
}

std::shared_ptr<IFuelSavedProperties> CrankEnergyManager::GetSavedProperties() const {
    // A failed save is logged and gives null, so the caller has to allow for a missing record.
    try {
        auto record = std::make_shared<CrankJuiceSavedProperties>();
        record->CrankJuice = m_bottles;
        record->AutoBuyAmount = AutoBuyAmount.Value();
        return record;
    } catch (...) {
        Log::Error("Error saving CrankJuiceException: " + Error::Current().Message());
        return nullptr;
    }
}

bool CrankEnergyManager::Load(const IFuelSavedProperties* loadedProperties) {
    auto* record = dynamic_cast<const CrankJuiceSavedProperties*>(loadedProperties);
    // The cast gives null both for a null argument and for a record of another kind, so both throw
    // before anything is changed.
    if (!record) throw Error("InvalidCastException", "loadedProperties is not of type CrankJuiceSavedProperties");
    SetBottles(record->CrankJuice > 0 ? record->CrankJuice : 0);
    AutoBuyAmount.Reset(std::max(0, record->AutoBuyAmount));
    UpdateDorozi();
    return true;
}

// Every listed seat stays: seats leave the list when they are destroyed, so dropping the others would take muscles
// that still drink out of the run-out estimate.
void CrankEnergyManager::PrestigeReset(bool isHardReset) {
    SetBottles(0);
    for (const Ref<MuscleArea>& seat : m_activeMuscles) {
        if (Ref<IWorker> muscle = seat->ActiveMuscle()) muscle->SetCurrentEndurance(muscle->MaxEndurance());
    }
    // The automatic amount outlasts a reset that is not a hard one.
    if (isHardReset) AutoBuyAmount.Set(0);
}

} // namespace zt
