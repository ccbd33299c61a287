/*
 * Hands each flag of the saved struct to Fields, in the order of declaration; a flag added to the
 * struct must be added here too.
 */
#include "game/core/GameFeaturesSavedProperites.h"

#include "engine/Prelude.h"

namespace zt {

void GameFeaturesSavedProperites::Describe(Fields& fields) {
    FIELDS(IsCrankMuscleUnlocked, IsCrankJuiceUnlocked, IsLabUnlocked, IsScientistHired, IsAddNewConsumersUnlocked,
           IsFirstHouseBuilt, IsLabUpgradesUnlocked, CrankJuiceCapacityExtensionUnlocked, IsMayorUnlocked,
           HadMayorInteraction, PrestigeUnlocked, HasPrestiged, HasUnlockedAbilitiesTree, HasUpgradedZone);
}

} // namespace zt
