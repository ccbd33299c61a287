/*
 * Works out a location's laboratory power, vial capacity and vial rates from its upgrades, boosts
 * and working scientists. Update keeps LabPower current once the location is loaded, and the fill
 * rate and the power warning read that stored value, while capacity and collection rate are
 * computed afresh on each call. Initialize has to come first, because the calculations go through
 * the location it stores. A preview runs the same formula as the live figure, with one level
 * replaced.
 */
#include "game/lab/LabManager.h"

#include "game/city/ConsumerManager.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/DialogueService.h"
#include "game/inventory/InventoryManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LabSavedProperties.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/VialCollector.h"
#include "game/lab/config/LabConfig.h"
#include "game/plant/PowerPlant.h"

namespace zt {

namespace {

constexpr double POWER_WARNING_SECONDS = 15;

BoostSummary InventionBoosts(BoostAttribute attribute, const Location& location) {
    return InventionsManager::Instance()->GetBoostSummaryByAttribute(UpgradeScope::Either, attribute,
                                                                     location.LocationAsset);
}

// The reward is 0 when nobody at work has the bonus, and a factor of 0 would wipe out the whole
// figure, so it never goes below 1.
float StaffMultiplier(ScientistBonus bonus, const Location& location) {
    return std::max(1.f, ScientistManager::Instance()->GetScientistsReward(bonus, &location));
}

} // namespace

void LabManager::Describe(Fields& fields) { FIELDS(Lab); }

// The location is stored before the routine starts, because WarnAboutPower reads it.
void LabManager::Initialize(Location* location) {
    _location = location;
    LabPower.Reset(LabPowerData::Zero());
    StartRoutine(WarnAboutPower());
}

// Only the usage is saved, so it stands in for the maximum too until Update calculates both.
void LabManager::Load(const LabSavedProperties& saved) { LabPower.Reset({saved.PowerUsage, saved.PowerUsage}); }

void LabManager::PrestigeReset() {
    LabPower.Reset(LabPowerData::Zero());
    Lab->VialCollector->PrestigeReset();
}

void LabManager::Update() {
    // While the location loads, its absence is settled at the saved usage.
    if (!_location ||
        LocationsManager::Instance()->GetLocationLoadState() != LocationsManager::LocationLoadState::Loaded)
        return;
    LabPower.Set(GetLabPower());
}

BigDouble LabManager::RewardOf(PlantUpgrades upgrade, std::optional<int> level) const {
    return InventionsManager::Instance()->GetPlantUpgradeReward(upgrade, UpgradeScope::Either, _location->LocationAsset,
                                                                level);
}

// The maximum is (starting power + extension) * (1 + fill boost), then the invention boosts. With
// 100, 50 and 0.5 that is 225 W before boosts. Usage is what the active scientists want, capped by
// this maximum and by what the plant produces.
LabPowerData LabManager::GetLabPower(std::optional<int> researchPowerExtensionsLevel,
                                     std::optional<int> fillBoostLevel) const {
    const float base = _location->LocationAsset->LabConfig->StartingLabResearchPower +
                       RewardOf(PlantUpgrades::ResearchPowerExtension, researchPowerExtensionsLevel).ToFloat();
    const float multiplier = (RewardOf(PlantUpgrades::FillBoost, fillBoostLevel) + 1).ToFloat();
    const BigDouble maxPower =
        InventionBoosts(BoostAttribute::MaxResearchPower, *_location).ApplyBoost(base * multiplier);

    Ref<ScientistManager> roster = ScientistManager::Instance();
    // During the fight nobody researches, but the maximum stays real so that displays and previews
    // of it still work.
    if (roster->IsVarnockMorvikFightActive(_location->ID())) return {0, maxPower};
    float wanted = 0;
    for (const Scientist* scientist : roster->GetActiveScientists(_location->ID())) wanted += scientist->MaxPower();
    return {BigDouble::Min(BigDouble::Min(wanted, maxPower), _location->CurrentPower.Total()), maxPower};
}

// Upgrades and staff multiply first, then the merged boosts apply. A base of 100 + 50, a capacity
// boost of 0.2 and a staff factor of 1.5 give 270 before boosts. The result is rounded down to
// whole vials.
BigDouble LabManager::GetMaxVials(std::optional<int> level) const {
    const BigDouble base = static_cast<float>(_location->LocationAsset->LabConfig->StartingMaxVials) +
                           RewardOf(PlantUpgrades::VialExtension, level);
    const BigDouble capacity = base * (1 + RewardOf(PlantUpgrades::CapacityBoost)) *
                               StaffMultiplier(ScientistBonus::IncreasedVialCapacity, *_location);
    const BoostAttribute attribute = BoostAttribute::VialCapacity;
    const BoostSummary boosts =
        _location->PowerPlant->ConsumerManager->GetConsumerBoostByAttribute(attribute)
            .Merge(ScientistManager::Instance()->GetScientistInventoryRewards(attribute, _location->ID()))
            .Merge(InventionBoosts(attribute, *_location));
    return BigDouble::Floor(boosts.ApplyBoost(capacity));
}

// At 2500 W and a divider of 1000 this is 2.5 vials a second.
float LabManager::GetFillPerSecond() const { return (LabPower.Value().PowerUsage / VialProgressionDivider).ToFloat(); }

float LabManager::GetAutoVialCollectionRate(std::optional<int> abilityLevel, std::optional<int> lubricantLevel) const {
    // A reward of -1 or less means there is no collector, so the rate is 0 whatever the grease and
    // boosts are. A previewed level of 0 or more passes, which lets the rate be shown ahead of the
    // purchase.
    if (!(RewardOf(PlantUpgrades::AutoVialCollector) > -1) && abilityLevel.value_or(-1) < 0) return 0;
    float rate = RewardOf(PlantUpgrades::AutoVialCollector, abilityLevel).ToFloat();
    const PlantUpgrades grease = PlantUpgrades::AutoVialCollectorGrease;
    if (InventionsManager::Instance()->IsPlantUpgradeActive(grease, UpgradeScope::Either, _location->LocationAsset)) {
        // Its reward is in vials a minute.
        rate += RewardOf(grease, lubricantLevel).ToFloat() / 60;
    }
    const BoostAttribute attribute = BoostAttribute::AutoVialCollector;
    return InventionBoosts(attribute, *_location)
        .Merge(InventoryManager::Instance()->GetLocationBoostSummary(_location->ID(), attribute))
        .ApplyBoost(StaffMultiplier(ScientistBonus::AutoVialCollectorGrease, *_location) * rate)
        .ToFloat();
}

// Game time is turned into real seconds first, because the rate is per real second. 3600 game
// seconds at 0.5 real seconds each and 0.2 vials a second give 360 vials. The cap applies before
// rounding down, so a cap of 100.7 yields 100.
BigDouble LabManager::GetAutoCollectorPotentialIdleProgression(TimeSpan gameTime,
                                                               std::optional<int> overrideAbilityLevel,
                                                               std::optional<BigDouble> maxVialsToCollect) const {
    BigDouble vials = gameTime.TotalSeconds() * GameManager::Instance()->GameClock->SecondsPerGameSecond *
                      GetAutoVialCollectionRate(overrideAbilityLevel);
    if (maxVialsToCollect) vials = Clamp(vials, 0, *maxVialsToCollect);
    return BigDouble::Floor(vials);
}

Task<> LabManager::WarnAboutPower() {
    while (true) {
        co_await UnscaledSeconds(POWER_WARNING_SECONDS);
        const BigDouble plantPower = _location->CurrentPower.Total();
        const auto active = ScientistManager::Instance()->GetActiveScientists(_location->ID());
        // GetLabPower caps usage at the plant's output, so the two are equal when the scientists
        // take everything: a plant of 500 W with 800 W wanted gives a usage of 500. The list must
        // be known to have someone in it before front() picks the speaker.
        if (plantPower > 1 && plantPower <= LabPower.Value().PowerUsage && !active.empty() &&
            !DialogueService::Instance()->IsShowing()) {
            SayPowerWarning(*active.front());
        }
    }
}

void LabManager::SayPowerWarning(const Scientist& speaker) const {
    DialogueService::Instance()->ShowDialogue(
        _location->ID(), speaker.Prototype(),
        R"(<color="red">Careful!</color> I'm taking up all the power.<br>Pause me if you need more cash.)");
}

} // namespace zt
