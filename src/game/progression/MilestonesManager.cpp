/*
 * Keeps a short list of pending milestones for the active location, grants their rewards and
 * remembers which are claimed. Prototypes are sorted and indexed by location and reward type; the
 * pending list is filled from the first index, leaving out claimed ones. Events from across the
 * game arrive as goal types, and the pending milestones of that type are measured again for their
 * listeners. Claiming removes a milestone from the list and lets the next one in. Claimed UIDs
 * live in the saved properties, so Load has to supply these before the list is filled.
 */
#include "game/progression/MilestonesManager.h"

#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/core/Analytics.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/InventoryItem.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/FortificationManager.h"
#include "game/progression/PrestigeRate.h"
#include "game/progression/RewardPresentation.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

namespace {

bool TargetsInvention(const MilestonePrototype& milestone, const std::string& uid) {
    // The pointer is tested first, because milestones with other goals need not name an invention.
    return milestone.InventionPrototype && milestone.InventionPrototype->UID == uid;
}

bool RecruitsScientist(PlantUpgrades upgrade) {
    using enum PlantUpgrades;
    // Claiming one of these upgrades also refreshes the goals that count scientists.
    return upgrade == IlvarVarnock || upgrade == DovrinMorvik || upgrade == MariskLysandel || upgrade == KaspelCorbisk;
}

} // namespace

void MilestonesManagerSavedProperties::Describe(Fields& fields) { FIELDS(CompletedMilestones); }

void MilestonesManager::Awake() {
    Singleton::Awake();
    // The subscriptions made here outlast a change of location; those to the active location's own
    // objects are made in OnActiveLocationChanged.
    FortificationManager::Instance()->FortifiableChanged.Subscribe(this, &MilestonesManager::OnFortifiableChanged);
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &MilestonesManager::OnActiveLocationChanged);
    InventionsManager::Instance()->UpgradeClaimed.Subscribe(this, &MilestonesManager::OnUpgradeClaimed);
    ScientistManager::Instance()->ScientistChagned.Subscribe(
        this, [this] { NotifyMilestoneSubscribers(MilestoneGoalType::ScientistsHired); });
    // The zone events belong to the class, not to one zone, so zones created later are heard
    // without subscribing again.
    BuildingZone::ZoneUpgraded.Subscribe(this, &MilestonesManager::OnZoneChanged);
    BuildingZone::ZoneUnlocked.Subscribe(this, &MilestonesManager::OnZoneChanged);
    BuildingZone::ZoneReset.Subscribe(this, &MilestonesManager::OnZoneChanged);
    Location::PrestigeCompleted.Subscribe(this, [this] {
        NotifyMilestoneSubscribers(MilestoneGoalType::ResetCount);
        // Inventions are reset without a claim, and a view must not go on offering a goal that is no longer met.
        NotifyMilestoneSubscribers(MilestoneGoalType::InventionLevel);
    });
}

void MilestonesManager::Start() {
    // Fills the list when the upgrade that brings milestones changes. Passing false keeps views
    // undisturbed if a list that already has entries gains nothing.
    InventionsManager::Instance()->SubscribeToPlantUpgrades(PlantUpgrades::LocationMilestones, this,
                                                            [this] { FillPendingMilestonesList(false); });
}

Task<> MilestonesManager::LoadAssetsAndInitialize(std::function<void(bool)> callback) {
    _prototypes = Assets::LoadByLabel<MilestonePrototype>("Milestones");
    // Load does this as well. The indexes are rebuilt from scratch each time, so assets and save
    // may arrive in either order.
    PopulateData();
    callback(true);
    co_return;
}

void MilestonesManager::Load(std::shared_ptr<MilestonesManagerSavedProperties> savedProperties) {
    _savedProperties =
        savedProperties ? std::move(savedProperties) : std::make_shared<MilestonesManagerSavedProperties>();
    PopulateData();
}

void MilestonesManager::PopulateData() {
    // Without clearing, a second run would list each milestone twice.
    _milestonesByLocation.clear();
    _milestonesByRewardType.clear();
    // Sorted before the indexes are filled, so both inherit the order, and the pending list offers
    // lower indexes first. Equal indexes keep the order in which they were loaded.
    StableSortBy(_prototypes, [](const Ref<MilestonePrototype>& milestone) { return milestone->Index; });
    OrderedSet<std::string> uids;
    for (const Ref<MilestonePrototype>& milestone : _prototypes) {
        // The UID is the key for saved claims and for listeners. Two milestones with the same one
        // would be claimed together, so loading fails instead.
        if (!uids.Add(milestone->UID)) {
            throw Error(ErrorKind::InvalidOperation,
                        Format("Prototype {0} with ID {1} has a duplicate ID", milestone->AssetId(), milestone->UID));
        }
        _milestonesByLocation[milestone->LocationAsset->ID].push_back(milestone);
        _milestonesByRewardType[milestone->RewardType].push_back(milestone);
    }
}

int MilestonesManager::GetPendingMilestonesAmountToShow() const {
    Ref<LocationAsset> active = LocationsManager::Instance()->GetActiveLocationAsset();
    // With no active location the default amount applies.
    return active ? active->MinPendingMilestones : DefaultMaxPendingMilestones;
}

void MilestonesManager::FillPendingMilestonesList(bool alwaysAnnounce) {
    // The upgrade event can come before a location is active; there is nothing to fill from then.
    if (!_location) return;
    bool added = false;
    for (const Ref<MilestonePrototype>& milestone : _milestonesByLocation.GetOr(_location->ID())) {
        // Tested before each addition: with an amount of 3, a list of 3 still takes one more and
        // the loop ends at 4.
        if (std::ssize(_pendingMilestones) > GetPendingMilestonesAmountToShow()) break;
        // Milestones already pending are passed over, so filling again only adds at the end and
        // keeps the order of the rest.
        if (IsClaimed(milestone) || Contains(_pendingMilestones, milestone)) continue;
        _pendingMilestones.push_back(milestone);
        added = true;
    }
    // An empty list is announced even if nothing was added, so that views can show that no
    // milestone is left.
    if (added || alwaysAnnounce || _pendingMilestones.empty()) PendingMilestonesChanged.Raise(_pendingMilestones);
}

Event<MilestoneProgressData>& MilestonesManager::SubscribersOf(const MilestonePrototype& milestone) {
    // Made on first use. Keyed by UID and not by pending state, so a listener may subscribe before
    // its milestone is pending.
    return _subscribers[milestone.UID];
}

void MilestonesManager::UnsubscribeFromMilestone(const MilestonePrototype* milestone, const Object* owner) {
    SubscribersOf(*milestone).Unsubscribe(owner);
}

MilestoneProgressData MilestonesManager::GetMilestoneProgress(const MilestonePrototype* milestone) const {
    return MilestoneGoals::Measure(*milestone);
}

bool MilestonesManager::IsClaimed(const MilestonePrototype* milestone) const {
    return _savedProperties->CompletedMilestones.contains(milestone->UID);
}

void MilestonesManager::ClaimMilestone(MilestonePrototype* milestone) {
    // A second claim does nothing, so the reward is paid once. Progress is not looked at: the
    // caller must know that the goal is met.
    if (IsClaimed(milestone)) return;
    GrantReward(*milestone);
    // Must come before the list is refilled. The milestone has just left the pending list, and if
    // it did not count as claimed it would be added straight back.
    _savedProperties->CompletedMilestones.Add(milestone->UID);
    RemoveFirst(_pendingMilestones, milestone);
    Analytics::LogEvent("milestone_claimed", "id", milestone->AssetId());
    // Always told: the claimed milestone has left the list, and its views would otherwise go on showing it.
    FillPendingMilestonesList(true);
}

void MilestonesManager::GrantReward(const MilestonePrototype& milestone) {
    BigDouble amount = milestone.RewardAmount;
    // Money, research points and other resources go to the active location, so one must be set;
    // Nobels go to the game as a whole.
    switch (milestone.RewardType) {
    case RewardType::Money: return _location->IncreaseMoney(amount);
    case RewardType::Vials: return _location->IncreaseResearchPoints(amount);
    case RewardType::Nobels: return GameManager::Instance()->IncreaseNobels(amount);
    case RewardType::ChristmasSantaPoints:
    case RewardType::ChristmasSantaGifts:
        return _location->ChangeResource(ZTResource::RewardToResourceType(milestone.RewardType), amount);
    case RewardType::ZTResource: return _location->ChangeResource(milestone.ZTResource->ResourceType, amount);
    case RewardType::InventoryItem:
        InventoryItem::CreateItem(milestone.InventoryItemReward, RewardPresentation::Of(milestone).ItemCount());
        return;
    // A prestige multiplier acts through the prestige ratio for as long as its milestone stays completed.
    default: return;
    }
}

void MilestonesManager::ResetLocationMilestones(const LocationAsset* location, const PrestigeResetSettings* settings) {
    // Settings that spare mission milestones leave both the claims and the pending list as they
    // are.
    if (!settings->ShouldReset(ResettableType::MissionMilestone)) return;
    // Erased before refilling, or these milestones would still be passed over as claimed.
    for (const Ref<MilestonePrototype>& milestone : _milestonesByLocation.GetOr(location->ID))
        _savedProperties->CompletedMilestones.erase(milestone->UID);
    // Emptied so that the list starts again from the lowest index; otherwise the later milestones
    // still in it would keep their places.
    _pendingMilestones.clear();
    FillPendingMilestonesList(true);
}

MilestonesManager::Milestones MilestonesManager::GetMilestonePrototypesForLocation(int locationID) const {
    // The pending ones come first, then the claimed ones by index. Milestones that are neither,
    // still waiting for a place, are left out.
    Milestones milestones = _pendingMilestones;
    for (const Ref<MilestonePrototype>& milestone : _milestonesByLocation.GetOr(locationID)) {
        if (IsClaimed(milestone)) milestones.push_back(milestone);
    }
    return milestones;
}

MilestonesManager::Milestones MilestonesManager::GetCompletedMilestonesForRewardAndLocation(
    RewardType rewardType, const Location* location) const {
    Milestones completed;
    // Looked up with Find, which adds no entry, as this method is const; a reward type that no
    // milestone gives yields an empty list.
    if (const Milestones* milestones = _milestonesByRewardType.Find(rewardType)) {
        for (const Ref<MilestonePrototype>& milestone : *milestones) {
            if (milestone->LocationAsset->ID == location->ID() && IsClaimed(milestone)) completed.push_back(milestone);
        }
    }
    return completed;
}

BigDouble MilestonesManager::GetCompletedMilestonesRewardsForRewardAndLocation(RewardType rewardType,
                                                                               const Location* location) const {
    BigDouble sum;
    for (const Ref<MilestonePrototype>& milestone : GetCompletedMilestonesForRewardAndLocation(rewardType, location))
        sum += milestone->RewardAmount;
    return sum;
}

std::string MilestonesManager::GetGoalText(const MilestonePrototype* milestone, bool includeSpriteIcons) {
    return MilestoneGoals::Text(*milestone, includeSpriteIcons);
}

std::string MilestonesManager::GetRewardString(const MilestonePrototype* milestone) {
    // Only prestige multipliers read as a rate with a plus sign; other rewards show the bare
    // amount.
    if (milestone->RewardType != RewardType::PrestigeMultiplier) return milestone->RewardAmount.ToString();
    return Format("+{0}", FormatPrestigeRate(milestone->RewardAmount));
}

void MilestonesManager::OnActiveLocationChanged(Location* location) {
    // Owner of the listeners on this location's objects. Replacing it lets go of the previous
    // location's set as a whole, without touching the subscriptions from Awake.
    _locationSubscriptions = std::make_unique<Object>();
    _location = location;
    // Must be empty before filling, or the last location's milestones would stay and take up
    // places.
    _pendingMilestones.clear();
    if (InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::LocationMilestones, UpgradeScope::Either,
                                                            location->LocationAsset)) {
        FillPendingMilestonesList(true);
    } else {
        // Told of the empty list too, or the views would go on showing the last location's milestones.
        PendingMilestonesChanged.Raise(_pendingMilestones);
    }

    auto follow = [this](const EventBase& event, MilestoneGoalType goalType) {
        event.SubscribePlain(_locationSubscriptions.get(), [this, goalType] { NotifyMilestoneSubscribers(goalType); });
    };
    // These sources belong to the location itself, which is why they are followed anew after each
    // change.
    follow(location->RevenuePerTickChanged, MilestoneGoalType::EarningRate);
    follow(location->Lab->LabManager->LabPower.ChangedWithoutVariables, MilestoneGoalType::ResearchRate);
    follow(location->PowerPlant->ConsumerManager->ConsumersChanged, MilestoneGoalType::ConsumersBuilt);
}

void MilestonesManager::OnFortifiableChanged(const FortifiableChangedEventArgs& args) {
    // A level gained or lost does not move a fortification goal; only fortifying does.
    if (args.EventType != FortifiableChangedType::Fortified) return;
    std::string uid = args.Fortifiable->UID();
    // Compared by UID, so a fortifiable that is no milestone's invention passes without effect.
    NotifyMilestoneSubscribers(MilestoneGoalType::InventionFortification,
                               [&](const MilestonePrototype& milestone) { return TargetsInvention(milestone, uid); });
}

void MilestonesManager::OnUpgradeClaimed(const UpgradeClaimedEventArgs& args) {
    std::string uid = args.Upgrade->UID();
    // The claimed upgrade may be an invention or a tree node. Both goal types are tried, and the
    // UID lets through only the milestones that name it.
    NotifyMilestoneSubscribers(MilestoneGoalType::InventionLevel,
                               [&](const MilestonePrototype& milestone) { return TargetsInvention(milestone, uid); });
    NotifyMilestoneSubscribers(MilestoneGoalType::TreeClaimeable, [&](const MilestonePrototype& milestone) {
        return milestone.TreeClaimeable && milestone.TreeClaimeable->UID == uid;
    });
    if (RecruitsScientist(args.Upgrade->PlantUpgradeType()))
        NotifyMilestoneSubscribers(MilestoneGoalType::ScientistsHired);
}

void MilestonesManager::OnZoneChanged(BuildingZone* zone) {
    // The zone's index is enough to match, since the pending list is filled from the active
    // location's milestones alone.
    NotifyMilestoneSubscribers(MilestoneGoalType::ZoneLevel,
                               [&](const MilestonePrototype& milestone) { return milestone.TargetID == zone->Id; });
}

// Milestones outside the pending list hear nothing, even if their goal has moved; their progress
// is measured when someone asks.
void MilestonesManager::NotifyMilestoneSubscribers(MilestoneGoalType goalType,
                                                   const std::function<bool(const MilestonePrototype&)>& concerns) {
    // A copy, since a listener may claim.
    for (const Ref<MilestonePrototype>& milestone : Milestones(_pendingMilestones)) {
        // Without a filter, all pending milestones of the goal type are concerned, as with a
        // change in revenue or a prestige.
        if (milestone->GoalType != goalType || (concerns && !concerns(*milestone))) continue;
        const Event<MilestoneProgressData>& subscribers = SubscribersOf(*milestone);
        // Measuring may search upgrades or saved zones, so it is done only if someone listens.
        if (subscribers.HasSubscribers())
            subscribers.Raise(ListenerOrder::NewestFirst, GetMilestoneProgress(milestone));
    }
}

} // namespace zt
