#pragma once

#include "engine/Prelude.h"
#include "game/core/Singleton.h"
#include "game/progression/MilestoneGoalType.h"
#include "game/progression/MilestoneGoals.h"

namespace zt {

class BuildingZone;
class Location;
class LocationAsset;
class PrestigeResetSettings;
enum class RewardType;
struct FortifiableChangedEventArgs;
struct UpgradeClaimedEventArgs;

struct MilestonesManagerSavedProperties {
    void Describe(Fields& fields);

    // The UIDs, of all locations.
    OrderedSet<std::string> CompletedMilestones;
};

// Keeps the active location's next few milestones, follows their progress and pays their rewards.
class MilestonesManager : public Singleton<MilestonesManager> {
public:
    using Milestones = std::vector<Ref<MilestonePrototype>>;

    Task<> LoadAssetsAndInitialize(std::function<void(bool)> callback);
    void Load(std::shared_ptr<MilestonesManagerSavedProperties> savedProperties);
    // The live record.
    std::shared_ptr<MilestonesManagerSavedProperties> GetSavedProperties() const { return _savedProperties; }

    // Only a pending milestone reports. The listener takes a MilestoneProgressData or nothing.
    template <class Owner, class Listener>
    void SubscribeToMilestone(const MilestonePrototype* milestone, Owner* owner, Listener listener) {
        SubscribersOf(*milestone).Subscribe(owner, listener);
    }
    void UnsubscribeFromMilestone(const MilestonePrototype* milestone, const Object* owner);

    MilestoneProgressData GetMilestoneProgress(const MilestonePrototype* milestone) const;
    // The caller has checked the progress. A completed milestone is ignored.
    void ClaimMilestone(MilestonePrototype* milestone);
    bool IsClaimed(const MilestonePrototype* milestone) const;
    void ResetLocationMilestones(const LocationAsset* location, const PrestigeResetSettings* settings);

    const Milestones& PendingMilestones() const { return _pendingMilestones; }
    // The pending milestones, then the location's completed ones.
    Milestones GetMilestonePrototypesForLocation(int locationID) const;
    Milestones GetCompletedMilestonesForRewardAndLocation(RewardType rewardType, const Location* location) const;
    BigDouble GetCompletedMilestonesRewardsForRewardAndLocation(RewardType rewardType, const Location* location) const;

    static std::string GetGoalText(const MilestonePrototype* milestone, bool includeSpriteIcons);
    static std::string GetRewardString(const MilestonePrototype* milestone);

    // The pending amount while no location is active.
    int DefaultMaxPendingMilestones = 1;
    Event<Milestones> PendingMilestonesChanged;

private:
    void Awake() override;
    void Start() override;

    void PopulateData();
    int GetPendingMilestonesAmountToShow() const;
    void FillPendingMilestonesList(bool alwaysAnnounce);
    void GrantReward(const MilestonePrototype& milestone);

    void OnActiveLocationChanged(Location* location);
    void OnFortifiableChanged(const FortifiableChangedEventArgs& args);
    void OnUpgradeClaimed(const UpgradeClaimedEventArgs& args);
    void OnZoneChanged(BuildingZone* zone);
    // Reports the pending milestones of that goal type which pass the test, if there is one.
    void NotifyMilestoneSubscribers(MilestoneGoalType goalType,
                                    const std::function<bool(const MilestonePrototype&)>& concerns = {});
    Event<MilestoneProgressData>& SubscribersOf(const MilestonePrototype& milestone);

    Milestones _prototypes;
    OrderedMap<int, Milestones> _milestonesByLocation;
    OrderedMap<RewardType, Milestones> _milestonesByRewardType;
    OrderedMap<std::string, Event<MilestoneProgressData>> _subscribers;
    Milestones _pendingMilestones;
    Ref<Location> _location;
    // Owns the subscriptions to the current location.
    std::unique_ptr<Object> _locationSubscriptions;
    std::shared_ptr<MilestonesManagerSavedProperties> _savedProperties =
        std::make_shared<MilestonesManagerSavedProperties>();
};

} // namespace zt
