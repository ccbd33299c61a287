/*
 * Wraps one muscle's saved properties and prototype, and tells listeners when its values change.
 * Level, endurance and placement live in the saved properties, while maximum endurance and spin
 * boost are derived from the manager and cached by UpdateRewards. A level change therefore has to
 * be followed by UpdateRewards before listeners hear of it, as Upgrade and DowngradeToLevel do.
 */
#include "game/plant/HiredMuscle.h"

#include "game/core/Analytics.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/plant/config/MusclePrototype.h"

namespace zt {

namespace {

// Going from 9 to 10 needs only UpgradeableMuscles; from 10 on, MusclesTier3 is needed as well.
constexpr int LAST_LEVEL_BEFORE_TIER_3 = 10;

} // namespace

using HiredMuscle = WorkersManager::HiredMuscle;

HiredMuscle::HiredMuscle(WorkersManager* manager, LocationAsset* location, MusclePrototype* prototype,
                         std::shared_ptr<MuscleSavedProperties> savedProperties)
    : _muscleManager(manager),
      _location(location),
      _prototype(prototype),
      _savedProperties(std::move(savedProperties)) {}

std::string HiredMuscle::ID() const { return _savedProperties->UID; }
std::string HiredMuscle::Name() const { return _savedProperties->Name; }
int HiredMuscle::Level() const { return _savedProperties->Level; }
int HiredMuscle::CurrentLocationID() const { return _savedProperties->LocationID; }
int HiredMuscle::TurbineIndex() const { return _savedProperties->AssignedTurbineIndex; }
float HiredMuscle::CurrentEndurance() const { return _savedProperties->CurrentEndurance; }
CharacterType HiredMuscle::GetCharacterType() const { return _prototype->CharacterType; }
float HiredMuscle::BaseForce() const { return _prototype->BaseForce; }
// Hands out the live object that the setters write to, not a snapshot.
std::shared_ptr<IWorkerSavedProperties> HiredMuscle::GetSavedProperties() const { return _savedProperties; }

void HiredMuscle::SetCurrentEndurance(float value) {
    // The exchange stores the new value and yields the old one, so the event carries both and
    // listeners already see the new endurance. It is raised even if the two are equal, and no
    // limit is applied here.
    CurrentEnduranceChanged.Raise({std::exchange(_savedProperties->CurrentEndurance, value), value});
}

void HiredMuscle::UpdateRewards() {
    float endurance = _muscleManager->GetMaxMuscleEndurance(_location, this, TurbineIndex(), Level());
    float spinBoost = _muscleManager->GetSpinBoost(_location, this, Level());
    // Listeners hear only of real changes; the flag is true for a rise. _spinBoost still has its
    // old value while this first event runs.
    if (float before = std::exchange(_maxEndurance, endurance); before != endurance)
        MaxEnduranceChanged.Raise(endurance > before);
    if (float before = std::exchange(_spinBoost, spinBoost); before != spinBoost)
        SpinBoostChanged.Raise(spinBoost > before);
}

void HiredMuscle::UpdateState() {
    UpdateRewards();
    // Raised even when no reward changed, unlike the events in UpdateRewards.
    UpdateStateRequest.Raise();
}

bool HiredMuscle::IsNextUpgradeUnlocked() const {
    auto isActive = [this](PlantUpgrades upgrade) {
        return InventionsManager::Instance()->IsPlantUpgradeActive(upgrade, UpgradeScope::Either, _location);
    };
    return isActive(PlantUpgrades::UpgradeableMuscles) &&
           (Level() < LAST_LEVEL_BEFORE_TIER_3 || isActive(PlantUpgrades::MusclesTier3));
}

// Checks neither IsNextUpgradeUnlocked nor any price, so that is left to the caller.
void HiredMuscle::Upgrade() {
    ++_savedProperties->Level;
    UpdateRewards();
    Analytics::LogEvent("muscle_upgrade", {{"turbine", int64_t{TurbineIndex()}}, {"level", int64_t{Level()}}});
    Upgraded.Raise(Level());
}

void HiredMuscle::DowngradeToLevel(int level) {
    _savedProperties->Level = level;
    UpdateRewards();
    // A downgrade uses the same event, so listeners must expect a level lower than the last.
    Upgraded.Raise(level);
}

void HiredMuscle::PrestigeReset(bool isHardReset) {
    if (isHardReset) _savedProperties->Level = 1;
}

// Levels count from 1 and tiers from 0: with 5 levels per tier, level 5 is tier 0 and level 6 is
// tier 1.
int HiredMuscle::GetTier() const { return (Level() - 1) / _muscleManager->GetLevelsPerTier(_location); }

Ref<AudioAsset> HiredMuscle::GetCheerClip() const {
    const auto& clips = _prototype->CheerClipsByTier;
    // Tiers beyond the last clip share it: with 3 clips, tier 4 plays index 2.
    return At(clips, std::min(GetTier(), static_cast<int>(clips.size()) - 1));
}

const SkinSettings& HiredMuscle::GetSkinSettings() const { return _prototype->GetSkinWornBy(this); }

} // namespace zt
