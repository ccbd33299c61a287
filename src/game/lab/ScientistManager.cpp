/*
 * Keeps the roster of scientists and, for each location, the list of those at work there. Awake
 * creates a scientist for each prototype, and Load then fills those same objects from the save, so
 * it has to come later. Hiring, pausing and resuming change both the scientist's own flag and the
 * active list, then notify subscribers. The laboratory's power and bonus sums go through the
 * active lists, so flag and list must agree.
 */
#include "game/lab/ScientistManager.h"

#include "base/StackTrace.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/inventory/InventoryManager.h"
#include "game/lab/config/ScientistConfig.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void ScientistManager::Describe(Fields& fields) { FIELDS(ScientistConfig); }

void ScientistManager::Awake() {
    Singleton::Awake();
    for (Ref<ScientistPrototype> prototype : ScientistConfig->ScientistPrototypes) {
        ScientistByUID.Add(prototype->UID, std::make_shared<Scientist>(prototype, ScientistConfig));
    }
}

// Null for an unknown UID, which Load counts on.
Ref<Scientist> ScientistManager::GetScientistByID(const std::string& id) const {
    return ScientistByUID.GetOr(id).get();
}

// Returns a copy, so a caller can go on looping while scientists are paused or resumed. A location
// where nobody works gives an empty list.
std::vector<Ref<Scientist>> ScientistManager::GetActiveScientists(int locationID) const {
    return ActiveScientistsByLocation.GetOr(locationID);
}

int ScientistManager::LevelsPerTier() const { return ScientistConfig->LevelsPerTier; }

void ScientistManager::HireScientist(Scientist* scientist, const Location* location) {
    // A second hire would set the level back to 1 and list the scientist twice.
    if (scientist->IsHired()) {
        Log::Error("An attempt to already hire a scientist. " + StackTrace());
        return;
    }
    scientist->Hire(location);
    ActiveScientistsByLocation[location->ID()].emplace_back(scientist);
    GameManager::Instance()->GameFeatures->OnScientistHired();
    // Comes last, so that subscribers find the scientist already on the active list.
    NotifyActivityChanged(scientist);
}

// The location must be the one whose list holds the scientist; with another, the flag is cleared
// but the entry stays.
void ScientistManager::PauseScientist(Scientist* scientist, int locationID) {
    scientist->Pause();
    if (auto* active = ActiveScientistsByLocation.Find(locationID)) RemoveFirst(*active, scientist);
    NotifyActivityChanged(scientist);
}

void ScientistManager::ResumeScientist(Scientist* scientist, const Location* location) {
    scientist->Resume(location);
    ActiveScientistsByLocation[location->ID()].emplace_back(scientist);
    NotifyActivityChanged(scientist);
}

bool ScientistManager::UpgradeScientist(Scientist* scientist) {
    const ZTCost cost = scientist->GetUpgradeCost();
    // Payment comes first, so a refused purchase leaves the level as it was.
    if (!GameManager::Instance()->AttemptPurchase(cost.CostType, cost.Amount)) return false;
    scientist->Upgrade();
    NotifyScientistChanged(scientist);
    return true;
}

bool ScientistManager::TransferScientist(Scientist* scientist, const Location* newLocation) {
    if (!GameManager::Instance()->AttemptPurchase(RequirementType::Prestige, GetTransferCost(scientist))) return false;
    scientist->Transfer(newLocation);
    return true;
}

// Reset may clear the active flag but does not know the lists, so PauseScientist follows to remove
// the entry and notify. It runs even when the settings spare scientists, so everyone in the
// location stops working.
void ScientistManager::PrestigeReset(int locationID, const PrestigeResetSettings* settings) {
    for (const auto& [uid, scientist] : ScientistByUID) {
        if (!scientist->IsInLocation(locationID)) continue;
        scientist->Reset(settings);
        PauseScientist(scientist.get(), locationID);
    }
}

// Tells those who follow this one scientist's activity, then those who follow changes in general.
void ScientistManager::NotifyActivityChanged(Scientist* scientist) {
    _scientistActivityChangedSubscribers[scientist->ID()].Raise(scientist);
    NotifyScientistChanged(scientist);
}

void ScientistManager::UnsubscribeFromScientistActivityChanged(const std::string& scientistUID, const Object* owner) {
    _scientistActivityChangedSubscribers[scientistUID].Unsubscribe(owner);
}

// Rewards add up instead of multiplying: 1.5 and 2 give 3.5. With no matching scientist the result
// is 0, so a caller using it as a factor needs a lower bound, as LabManager's StaffMultiplier has.
float ScientistManager::GetScientistsReward(ScientistBonus bonus, const Location* location) const {
    float sum = 0;
    for (const Scientist* scientist : GetActiveScientists(location->ID())) {
        if (Contains(scientist->Prototype()->ScientistBonuses, bonus)) sum += scientist->GetRewardAmount();
    }
    return sum;
}

BoostSummary ScientistManager::GetScientistInventoryRewards(BoostAttribute attribute, int locationID) const {
    BoostSummary total(attribute, {});
    for (const Scientist* scientist : GetActiveScientists(locationID)) {
        total = total.Merge(InventoryManager::Instance()->GetTotalEquippedItemsBoostValue(scientist, attribute));
    }
    return total;
}

// Both must be at work in this same location; LabManager then sets the power usage to 0.
bool ScientistManager::IsVarnockMorvikFightActive(int locationID) const {
    const auto* active = ActiveScientistsByLocation.Find(locationID);
    return active && Contains(*active, GetScientistByID(VARNOCK_UID)) &&
           Contains(*active, GetScientistByID(MORVIK_UID));
}

// Scientists tied to an exclusive location do not count. Those with a related ability count once
// it is claimed, and the rest if they start hireable.
int ScientistManager::NumberOfHiredOrHireableScientists() const {
    return CountIf(ScientistConfig->ScientistPrototypes, [](const ScientistPrototype* prototype) {
        if (prototype->ExclusiveLocation) return false;
        if (!prototype->RelatedAbility) return prototype->StartsHireable;
        return InventionsManager::Instance()->IsTreeClaimeableClaimed(prototype->RelatedAbility->UID);
    });
}

void ScientistManager::Load(std::shared_ptr<ScientistManagerSavedProperties> saved) {
    if (!saved) return;
    // A save conversion loads the roster several times.
    ActiveScientistsByLocation.clear();
    for (const auto& [uid, record] : saved->Scientists) {
        Ref<Scientist> scientist = record ? GetScientistByID(record->ProrotypeUID) : nullptr;
        // Empty records and those whose UID has no prototype are skipped. Scientists without a
        // record keep their present state.
        if (!scientist) continue;
        scientist->Load(record);
        // The lists are not saved themselves but rebuilt from the records, so paused scientists
        // stay off them.
        if (record->IsHired && record->IsActive)
            ActiveScientistsByLocation[record->CurrentLocationID].push_back(scientist);
    }
}

std::shared_ptr<ScientistManagerSavedProperties> ScientistManager::GetSavedProperties() {
    // Cleared first so that the record holds exactly the current roster. The entries are the
    // scientists' live records, not copies.
    _savedProperties->Scientists.clear();
    for (const auto& [uid, scientist] : ScientistByUID)
        _savedProperties->Scientists.Add(uid, scientist->GetSavedProperties());
    return _savedProperties;
}

} // namespace zt
