#pragma once

#include "game/core/Singleton.h"
#include "game/economy/BoostSummary.h"
#include "game/lab/Scientist.h"

namespace zt {

// The roster of every scientist, across all locations.
class ScientistManager : public Singleton<ScientistManager> {
public:
    // The prototype UIDs that code relies on: the first scientist, and the two rivals.
    static constexpr char DUDEZ_UID[] = "0d6a3f9c41e7485db2907c5e13f8a4b6";
    static constexpr char VARNOCK_UID[] = "5f1c7e02a9d34b6c8e47b1d09a63c2f8";
    static constexpr char MORVIK_UID[] = "b83e49d7106f42a5bc2d7e58f4a1906d";

    void Describe(Fields& fields) override;

    // None for an unknown ID.
    Ref<Scientist> GetScientistByID(const std::string& id) const;
    // In the order in which they went to work.
    std::vector<Ref<Scientist>> GetActiveScientists(int locationID) const;
    int LevelsPerTier() const;

    // The caller has paid.
    void HireScientist(Scientist* scientist, const Location* location);
    void PauseScientist(Scientist* scientist, int locationID);
    void ResumeScientist(Scientist* scientist, const Location* location);
    bool UpgradeScientist(Scientist* scientist);
    void DowngradeScientist(Scientist* scientist, int level) { scientist->DowngradeToLevel(level); }
    BigDouble GetTransferCost(const Scientist*) const { return 0; }
    // For a paused scientist, who stays paused.
    bool TransferScientist(Scientist* scientist, const Location* newLocation);
    // Pauses the location's scientists, whatever the settings.
    void PrestigeReset(int locationID, const PrestigeResetSettings* settings);

    // 0 for a bonus that nobody active there carries; users multiply by at least 1.
    float GetScientistsReward(ScientistBonus bonus, const Location* location) const;
    BoostSummary GetScientistInventoryRewards(BoostAttribute attribute, int locationID) const;
    bool IsVarnockMorvikFightActive(int locationID) const;
    int NumberOfHiredOrHireableScientists() const;

    // The listener takes the Scientist* or nothing, and hears of its hiring, pausing and resuming.
    template <class Owner, class Listener>
    void SubscribeToScientistActivityChanged(const std::string& scientistUID, Owner* owner, Listener listener) {
        _scientistActivityChangedSubscribers[scientistUID].Subscribe(owner, listener);
    }
    void UnsubscribeFromScientistActivityChanged(const std::string& scientistUID, const Object* owner);
    void NotifyScientistChanged(Scientist* scientist) { ScientistChagned.Raise(scientist); }

    void Load(std::shared_ptr<ScientistManagerSavedProperties> saved);
    std::shared_ptr<ScientistManagerSavedProperties> GetSavedProperties();

    Ref<zt::ScientistConfig> ScientistConfig;
    OrderedMap<std::string, std::shared_ptr<Scientist>> ScientistByUID;
    OrderedMap<int, std::vector<Ref<Scientist>>> ActiveScientistsByLocation;
    Event<Scientist*> ScientistChagned;

private:
    void Awake() override;
    void NotifyActivityChanged(Scientist* scientist);

    OrderedMap<std::string, Event<Scientist*>> _scientistActivityChangedSubscribers;
    std::shared_ptr<ScientistManagerSavedProperties> _savedProperties =
        std::make_shared<ScientistManagerSavedProperties>();
};

} // namespace zt
