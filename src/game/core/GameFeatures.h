#pragma once

#include "game/core/GameFeaturesSavedProperites.h"
#include "game/core/Observable.h"

namespace zt {

// Which parts of the interface the player has reached. The one asset that changes during play.
class GameFeatures : public Asset {
public:
    void UnlockCrankMuscle();
    void UnlockCrankJuice();
    void UnlockLab();
    void OnScientistHired();
    void UnlockAddNewConsumers();
    void OnFirstHouseBuilt();
    void UnlockLabUpgrades();
    void UnlockCrankJuiceCapacityExtension();
    void UnlockMayor();
    void UnlockHadMayorInteraction();
    void UnlockPrestige();
    void UnlockHasPrestiged();
    void UnlockHasUnlockedAbilitiesTree();
    void UnlockHasUpgradedZone();

    // Content names a flag by its member's name. None for any other name.
    Observable<bool>* FindFlag(std::string_view name);

    GameFeaturesSavedProperites GetSaveableProperties() const;
    // Silent but for GameFeaturesLoaded; false if one of its listeners failed.
    bool Load(const GameFeaturesSavedProperites& savedProperties);

    static inline Event<> GameFeaturesLoaded;

    Observable<bool> IsCrankMuscleUnlocked;
    Observable<bool> IsCrankJuiceUnlocked;
    Observable<bool> IsLabUnlocked;
    Observable<bool> IsScientistHired;
    Observable<bool> IsAddNewConsumersUnlocked;
    Observable<bool> IsFirstHouseBuilt;
    Observable<bool> IsLabUpgradesUnlocked;
    Observable<bool> IsCrankJuiceCapacityExtensionUnlocked;
    Observable<bool> IsMayorUnlocked;
    Observable<bool> HadMayorInteraction;
    Observable<bool> PrestigeUnlocked;
    Observable<bool> HasPrestiged;
    Observable<bool> HasUnlockedAbilitiesTree;
    Observable<bool> HasUpgradedZone;
};

} // namespace zt
