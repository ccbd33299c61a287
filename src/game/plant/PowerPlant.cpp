/*
 * Holds a location's power plant together: its fuel, workers, turbines, city and menus. Initialize
 * fetches and wires these parts, and Update stays idle until that is done and a location is
 * active. From then on it adds up the power, reports changes of it and dims the lamps to match.
 * GetPotentialIdleProgression works out what a stretch of time would yield, without applying it.
 */
#include "game/plant/PowerPlant.h"

#include "engine/render/Light2D.h"
#include "game/city/ConsumerManager.h"
#include "game/core/CalcUtils.h"
#include "game/core/GameClock.h"
#include "game/core/ui/MainCanvas.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/LockedWall.h"
#include "game/plant/PowerSourceElement.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/shop/Mayor.h"

namespace zt {

void PowerPlant::Describe(Fields& fields) {
    FIELDS(LockedPowerSourceElementPrefab, StartingPowerSourceElementPrefab, lights, Lab, ConsumerManager, _mayor,
           m_newTurbinesWrapper);
}

void PowerPlant::Initialize(Location* location) {
    _location = location;
    const PowerSourcePrototype& prototype = *location->LocationAsset->PowerSourcePrototype;
    // Set before the subscription below, so the starting capacity raises no viewport event.
    MaxTurbines.Reset(prototype.StartingTurbinesCapacity);
    WorkerManager = WorkersManager::Instance();
    FuelManager = GetComponent<IFuelManager>();
    FuelManager->Initialize(location);
    _mayor->Initialize(location);
    // The menus are created under the main canvas rather than under the plant, which is why
    // OnDestroy has to remove them itself.
    for (const MenuTypeToPrefab& menu : prototype.MenuTypesToPrefabs)
        _objectsToDestroy.Add(menu.MenuType, MainCanvas::Instance()->InstantiateInSafeArea(menu.MenuPrefab));
    m_lockedWall = GetObject().GetComponentInChildren<LockedWall>();
    m_lockedWall->Initialize(location);

    InventionsManager::Instance()->SubscribeToPlantUpgrades(PlantUpgrades::CrankFloorExtension, this,
                                                            &PowerPlant::OnFloorExtensionClaimed);
    LockedTurbine::TurbineUnlocked.Subscribe(this, &PowerPlant::OnTurbineUnlocked);
    MaxTurbines.ChangedWithoutVariables.Subscribe(this, &PowerPlant::RaiseViewportDimensionsChanged);
    ConsumerManager->ConsumersChanged.Subscribe(this, &PowerPlant::RaiseViewportDimensionsChanged);
    _isInitialized = true;
}

void PowerPlant::OnDestroy() {
    std::vector<Ref<GameObject>> menus = _objectsToDestroy.Values();
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
        // A menu may already be gone by now, hence the check.
        if (*menu) (*menu)->Destroy();
    }
}

void PowerPlant::PrestigeReset(const PrestigeResetSettings* resetSettings) {
    // Null settings mean a reset that is not hard: the fuel manager is told so, and the turbines
    // are left alone.
    FuelManager->PrestigeReset(resetSettings != nullptr);
    if (!resetSettings || !resetSettings->ShouldReset(ResettableType::Turbines)) return;
    for (const Ref<PowerSourceElement>& turbine : ActiveTurbines) turbine->PrestigeReset(resetSettings);
}

void PowerPlant::Update() {
    if (!_isInitialized || !LocationsManager::Instance()->ActiveLocation) return;
    UpdatePower();
    UpdateLights();
}

void PowerPlant::UpdatePower() {
    float turbines = 0;
    for (const Ref<PowerSourceElement>& turbine : ActiveTurbines) turbines += turbine->GetPower();
    _totalPower = turbines + ConsumerManager->GetCityPowerProduction().ToFloat();
    // Compares with the last reported power, not with that of the previous frame, so a slow drift
    // adds up until it is reported. _totalPower itself is always current.
    if (CalcUtils::NearlyEqualPercent(_totalPower, _lastPower, 1, 0.001f, 1)) return;
    _lastPower = _totalPower;
    PowerChanged.Raise(_totalPower);
}

void PowerPlant::UpdateLights() {
    // Without any power the ratio is 0 and the lamps rest at their minimum.
    float ratio = _location->CurrentPower.Total() > 0 ? _location->GetPowerRatio(false) : 0;
    // At a ratio of 0.5 a lamp with a maximum of 2 gets 1, or 1.2 if that is its minimum; ratios
    // above 1 stop at the maximum.
    for (const LightSettings& lamp : lights)
        lamp.light->intensity = Clamp(ratio * lamp.MaxIntensity, lamp.MinIntensity, lamp.MaxIntensity);
}

ViewportDimensions PowerPlant::GetViewportDimensions() const {
    const LocationAsset& asset = *_location->LocationAsset;
    bool isTower = asset.ConsumerPerspectiveType == ConsumerPerspectiveType::Tower;
    // A tower grows with its consumers: 20 of them give 20 * 0.45 + 1 = 10. The bottom lies one
    // unit lower for each turbine of the capacity.
    float top = isTower ? static_cast<float>(ConsumerManager->GetConsumers().size()) * 0.45f + 1 : asset.MaximumTop;
    return {top, static_cast<float>(-MaxTurbines.Value())};
}

void PowerPlant::RaiseViewportDimensionsChanged() { ViewportDimensionsChanged.Raise(GetViewportDimensions()); }

ProgressionData PowerPlant::GetPotentialIdleProgression(TimeSpan worldSpan, FastForwardType fastForwardType) const {
    bool isAbsence = fastForwardType == FastForwardType::IdleProgression;
    // Only a real absence is measured against the present stock; other kinds of fast-forward count
    // it as full.
    FuelEstimate fuel = FuelManager->GetRealWorldTimeEstimate(worldSpan, !isAbsence);
    ProgressionData progress(fastForwardType, worldSpan, 0, {}, fuel.BottlesToSpend, EarningsWrapper::Empty());

    // During the fight cash, earnings and lab progress stay empty.
    if (!ScientistManager::Instance()->IsVarnockMorvikFightActive(_location->ID())) {
        double tickSeconds = GameManager::Instance()->GameClock->SecondsPerGameSecond;
        double ticks = worldSpan.TotalSeconds() / tickSeconds;
        // A fast-forward that is no absence runs at full power and costs no fuel.
        if (!isAbsence) {
            progress.FuelToSpend = 0;
        } else if (fuel.IdlePercentage < 1) {
            // Full power while the stock lasts, then the share that the auto-buyer supplies.
            double fuelledTicks = std::min(fuel.Seconds / tickSeconds, ticks);
            // Of 600 ticks with fuel for 200 and a share of 0.25, 200 + 400 * 0.25 = 300 count.
            // With no fuel and no share it comes to 0.
            ticks = fuelledTicks + std::max(0.0, ticks - fuelledTicks) * fuel.IdlePercentage;
            // The auto-buyer's share is taken off: 100 bottles at 0.25 leave 75.
            progress.FuelToSpend = fuel.BottlesToSpend * (1.f - fuel.IdlePercentage);
        }

        BigDouble power;
        for (const Ref<PowerSourceElement>& turbine : ActiveTurbines) power += turbine->GetIdlePower();
        // Idle power is summed for one tick and multiplied here by the ticks already reduced for
        // lack of fuel.
        progress.Earnings = _location->GetEarningsPerPower(power * ticks, false, ticks);
        if (fastForwardType != FastForwardType::ResearchOnly)
            progress.Cash = progress.Earnings.GetResourceEarnings(ZTResourceTypes::Cash);
        // The lab gets the reduced ticks too, so research slows down with the fuel as the earnings
        // do.
        if (fastForwardType != FastForwardType::CashOnly)
            progress.LabProgression = Lab->GetPotentialIdleProgression(TimeSpan::FromSeconds(ticks), fastForwardType);
    }
    Log::Info("Lab Progression: " + progress.LabProgression.ResearchPointsToGenerate.ToString());
    return progress;
}

} // namespace zt
