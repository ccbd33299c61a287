/*
 * Plain copy of the feature flags for a save, with false as the default, so a flag that is not
 * filled in counts as not reached.
 */
#pragma once

namespace zt {

class Fields;

struct GameFeaturesSavedProperites {
    void Describe(Fields& fields);

    bool IsCrankMuscleUnlocked = false;
    bool IsCrankJuiceUnlocked = false;
    bool IsLabUnlocked = false;
    bool IsScientistHired = false;
    bool IsAddNewConsumersUnlocked = false;
    bool IsFirstHouseBuilt = false;
    bool IsLabUpgradesUnlocked = false;
    // Paired in GameFeatures with the live flag IsCrankJuiceCapacityExtensionUnlocked, despite the
    // shorter name.
    bool CrankJuiceCapacityExtensionUnlocked = false;
    bool IsMayorUnlocked = false;
    bool HadMayorInteraction = false;
    bool PrestigeUnlocked = false;
    bool HasPrestiged = false;
    bool HasUnlockedAbilitiesTree = false;
    bool HasUpgradedZone = false;
};

} // namespace zt
