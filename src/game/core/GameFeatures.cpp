/*
 * Keeps the feature flags: the unlocking methods set a flag and, if it was not set before, report
 * the feature to analytics. Finding a flag by name, saving and loading all walk the one table
 * FLAGS, which pairs a live flag with its field in the saved struct. A new flag therefore needs a
 * row there, or it is neither found by name nor kept in a save.
 */
#include "game/core/GameFeatures.h"

#include "game/core/Analytics.h"

namespace zt {
namespace {

using Saved = GameFeaturesSavedProperites;

// Holds member pointers rather than addresses, so that the constant table serves whichever
// GameFeatures and saved struct a loop applies it to.
struct Flag {
    std::string_view name;
    Observable<bool> GameFeatures::* live;
    bool Saved::* saved;
};

// The name is the member's own spelling, so renaming a member also changes the name that FindFlag
// accepts.
#define FLAG(member) {#member, &GameFeatures::member, &Saved::member}
// One row is written out in full because its saved field lacks the prefix "Is" and the macro needs
// equal names.
constexpr Flag FLAGS[] = {
    FLAG(IsCrankMuscleUnlocked),
    FLAG(IsCrankJuiceUnlocked),
    FLAG(IsLabUnlocked),
    FLAG(IsScientistHired),
    FLAG(IsAddNewConsumersUnlocked),
    FLAG(IsFirstHouseBuilt),
    FLAG(IsLabUpgradesUnlocked),
    {"IsCrankJuiceCapacityExtensionUnlocked", &GameFeatures::IsCrankJuiceCapacityExtensionUnlocked,
     &Saved::CrankJuiceCapacityExtensionUnlocked},
    FLAG(IsMayorUnlocked),
    FLAG(HadMayorInteraction),
    FLAG(PrestigeUnlocked),
    FLAG(HasPrestiged),
    FLAG(HasUnlockedAbilitiesTree),
    FLAG(HasUpgradedZone),
};
#undef FLAG

// False if it was set already.
bool Unlock(Observable<bool>& flag, const std::string& featureName) {
    // Leaving here keeps a repeated unlock out of analytics. Otherwise the flag is set first, so
    // its listeners have been told before the report goes out.
    if (flag.Value()) return false;
    flag.Set(true);
    Analytics::LogFeatureUnlock(featureName);
    return true;
}

} // namespace

void GameFeatures::UnlockCrankMuscle() { Unlock(IsCrankMuscleUnlocked, "CrankMuscle"); }
void GameFeatures::UnlockCrankJuice() { Unlock(IsCrankJuiceUnlocked, "CrankJuice"); }
void GameFeatures::UnlockLab() { Unlock(IsLabUnlocked, "Lab"); }
void GameFeatures::OnScientistHired() { Unlock(IsScientistHired, "ScientistHired"); }
void GameFeatures::UnlockAddNewConsumers() { Unlock(IsAddNewConsumersUnlocked, "AddNewConsumers"); }
void GameFeatures::OnFirstHouseBuilt() { Unlock(IsFirstHouseBuilt, "FirstHouseBuilt"); }
void GameFeatures::UnlockLabUpgrades() { Unlock(IsLabUpgradesUnlocked, "LabUpgrades"); }
void GameFeatures::UnlockMayor() { Unlock(IsMayorUnlocked, "MayorUnlocked"); }
void GameFeatures::UnlockHadMayorInteraction() { Unlock(HadMayorInteraction, "HadMayorInteraction"); }
void GameFeatures::UnlockPrestige() { Unlock(PrestigeUnlocked, "PrestigeUnlocked"); }
void GameFeatures::UnlockHasUnlockedAbilitiesTree() { Unlock(HasUnlockedAbilitiesTree, "HasUnlockedAbilitiesTree"); }
void GameFeatures::UnlockHasUpgradedZone() { Unlock(HasUpgradedZone, "HasUpgradedZone"); }

void GameFeatures::UnlockCrankJuiceCapacityExtension() {
    Unlock(IsCrankJuiceCapacityExtensionUnlocked, "CrankJuiceCapacityExtension");
}

void GameFeatures::UnlockHasPrestiged() {
    // The extra event depends on the result of Unlock, so calling this again for a flag already
    // set sends nothing.
    if (Unlock(HasPrestiged, "HasPrestiged")) Analytics::LogFacebookEvent("FirstPrestige");
}

Observable<bool>* GameFeatures::FindFlag(std::string_view name) {
    for (const Flag& flag : FLAGS) {
        // The pointer leads into this object and is good only as long as the asset lives.
        if (flag.name == name) return &(this->*flag.live);
    }
    return nullptr;
}

Saved GameFeatures::GetSaveableProperties() const {
    Saved saved;
    for (const Flag& flag : FLAGS) saved.*flag.saved = (this->*flag.live).Value();
    return saved;
}

bool GameFeatures::Load(const Saved& savedProperties) {
    // Reset does not raise the events of the single flags, so no listener sees a half-loaded set:
    // all flags hold their saved values before GameFeaturesLoaded is raised.
    for (const Flag& flag : FLAGS) (this->*flag.live).Reset(savedProperties.*flag.saved);
    try {
        GameFeaturesLoaded.Raise();
    } catch (...) {
        Log::Error("Error saving [GameFeatures]Exception: " + Error::Current().ToString());
        return false;
    }
    return true;
}

} // namespace zt
