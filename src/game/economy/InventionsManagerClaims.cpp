/*
 * Applies claims, downgrades, rewards and prestige resets to upgrades and tells the rest of the
 * game about them. Each change is made to the upgrade first and announced afterwards, so a
 * listener that queries it sees the new state. A tree claim may grant a reward that is itself the
 * claim of an invention; that one runs through the local claim, with its own sound and events,
 * before those of the tree node. NotifySubscribers calls the subscriber lists, and SubscribersOf
 * picks the set for the kind of event.
 */
#include "game/core/Analytics.h"
#include "game/core/RewardType.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/AudioManager.h"
#include "game/hud/ui/SideNotification.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/progression/FortificationManager.h"
#include "game/progression/TreeMilestone.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {
namespace {

// Boosts of other types are passed over, because the notification is addressed by attribute.
void AnnounceBoosts(const IUpgrade& upgrade) {
    for (const Boost& boost : upgrade.GetBoosts()) {
        if (boost.GetBoostType() == BoostType::Attribute)
            UpgradesNotificationService::Instance()->NotifyBoostAttributeChanged(boost.BoostAttribute);
    }
}

} // namespace

void InventionsManager::ClaimUpgrade(ILocalUpgrade* upgrade, LocationAsset* location, int amount) {
    // Read before Claim, which changes the answer; afterwards a first claim could not be told from
    // an upgrade.
    bool wasClaimed = upgrade->IsClaimed(location);
    int level = upgrade->Claim(location, amount);
    // A claim that leaves the upgrade unclaimed ends here, without log, sound or event.
    if (!upgrade->IsClaimed(location)) return;

    Analytics::LogInventonClaimed(upgrade->Name());
    AudioManager::Instance()->PlayAudioClipByUpgrade(upgrade);
    NotifySubscribers(upgrade, UpgradeSubscriptionEvent::Claim);
    // A first claim of several levels is still a creation: as an upgrade, the fortification registry would never list
    // it.
    UpgradeClaimed.Raise(
        {upgrade, location, level, wasClaimed ? FortifiableChangedType::Upgraded : FortifiableChangedType::Created});
}

void InventionsManager::ClaimUpgrade(TreeClaimeable* node) {
    if (!node) ThrowNullReference();
    int level = node->Claim();
    // Comes after Claim and before the announcements, so listeners find the reward already
    // granted.
    GrantReward(node);
    Analytics::LogAbilityClaimed(node->Name());
    AudioManager::Instance()->PlayAudioClipByUpgrade(node);
    NotifySubscribers(node, UpgradeSubscriptionEvent::Claim);
    UpgradeClaimed.Raise({node, nullptr, level});
}

// Listeners of the Claim event are called here too, so they must read the current level and not
// assume that it rose.
void InventionsManager::Downgrade(ILocalUpgrade* upgrade, LocationAsset* location, int targetLevel) {
    upgrade->Downgrade(location, targetLevel);
    NotifySubscribers(upgrade, UpgradeSubscriptionEvent::Claim);
    UpgradeClaimed.Raise({upgrade, location, targetLevel, FortifiableChangedType::Downgraded});
}

// Takes one of three ways: nothing for a node that is not a milestone or is an
// AutoCrankJuiceBuyer, GrantOtherReward for OtherRewards, and otherwise a currency through
// GameManager. An OtherRewards milestone whose reward type GrantOtherReward does not handle falls
// through to the currency as well.
void InventionsManager::GrantReward(TreeClaimeable* node) {
    auto* milestone = dynamic_cast<TreeMilestone*>(node);
    if (!milestone || milestone->PlantUpgradeType() == PlantUpgrades::AutoCrankJuiceBuyer) return;
    if (milestone->PlantUpgradeType() == PlantUpgrades::OtherRewards && GrantOtherReward(*milestone)) return;
    BigDouble reward = milestone->GetReward();
    // A reward of zero or less is not passed on.
    if (reward > 0) GameManager::Instance()->GrantReward(milestone->Prototype()->RewardType, reward);
}

// False for a plain currency, which GameManager grants.
bool InventionsManager::GrantOtherReward(TreeMilestone& milestone) {
    const TreeClaimeablePrototype& prototype = *milestone.Prototype();
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    // The plain amount of the prototype, used as a number of items or of levels. The ZTResource
    // case takes GetReward instead.
    int count = ToInt(prototype.RewardAmount.ToDouble());
    switch (prototype.RewardType) {
    // Nothing is handed over: the node already carries the boost, and only those who cache boosted
    // values need to hear of it.
    case RewardType::Boost: AnnounceBoosts(milestone); return true;
    case RewardType::InventoryItem: {
        auto items = InventoryItem::CreateItem(prototype.ItemReward, count);
        // Shows the number of items actually created, which need not equal the count asked for.
        RewardGrantedMenu::Instance()->Open(prototype.ItemReward, items.size(), true, true);
        return true;
    }
    case RewardType::PlantUpgrade:
        // Needs an active location and a registered invention, as both are dereferenced unchecked.
        // The count becomes the number of levels: an amount of 3 claims 3 levels in a single call,
        // with one round of events.
        ClaimUpgrade(&*GetInvention(prototype.LocalResearchInvention), location->LocationAsset, count);
        SideNotification::Instance()->Show(&milestone);
        return true;
    case RewardType::ZTResource:
        if (BigDouble reward = milestone.GetReward(); reward > 0)
            location->ChangeResource(prototype.ResourceReward->ResourceType, reward);
        return true;
    default: return false;
    }
}

void InventionsManager::PrestigeReset(const LocationAsset* location, const PrestigeResetSettings* settings) {
    // Collected before anything is reset. The loop below walks this list, so an invention that
    // loses its claim on the way does not disturb it.
    std::vector<Ref<ILocalUpgrade>> claimed = GetClaimedInventions(location);
    // Reward trees belong to no location, so this resets them all.
    if (settings->ShouldReset(ResettableType::TreeMilestones)) {
        for (const Ref<TreeMilestone>& milestone : _treeMilestoneUpgrades) {
            milestone->Reset();
            // Sent as a Claim event, so whoever reacts to a claimed milestone also learns that it
            // was reset.
            NotifySubscribers(milestone, UpgradeSubscriptionEvent::Claim);
        }
    }
    if (settings->ShouldReset(ResettableType::Inventions)) {
        Ref<FortificationManager> fortification = FortificationManager::Instance();
        for (ILocalUpgrade* invention : claimed) {
            FortifiableChangedType change = invention->ResetInvention(location, settings);
            NotifySubscribers(invention, UpgradeSubscriptionEvent::Claim);
            // A destroyed invention leaves the fortification registry before the change is
            // announced, so listeners no longer find it there.
            if (change == FortifiableChangedType::Destroyed) fortification->UnregisterFortifiable(invention);
            fortification->NotifyFortifiablesChanges(invention, {invention, change});
        }
    }
    ResetCompleted.Raise();
}

void InventionsManager::RequireSubscriber(const Object* owner) {
    if (!owner) throw Error(ErrorKind::Argument, "action can't be null");
}

InventionsManager::Subscribers& InventionsManager::SubscribersOf(UpgradeSubscriptionEvent event) {
    switch (event) {
    case UpgradeSubscriptionEvent::Claim: return _claimSubscribers;
    case UpgradeSubscriptionEvent::ShowMe: return _showMeSubscribers;
    case UpgradeSubscriptionEvent::UpgradeAvailable: return _availableSubscribers;
    }
    // Reached only by a value that none of the cases names.
    throw Error("No Dictionary for EventType: " + EnumName(event));
}

void InventionsManager::UnsubscribeFromPlantUpgrades(PlantUpgrades plantUpgrade, const Object* owner,
                                                     UpgradeSubscriptionEvent event) {
    RequireSubscriber(owner);
    SubscribersOf(event).ByPlantUpgrade[plantUpgrade].Unsubscribe(owner);
}

void InventionsManager::UnsubscribeFromUpgrade(const std::string& uid, const Object* owner,
                                               UpgradeSubscriptionEvent event) {
    RequireSubscriber(owner);
    SubscribersOf(event).ByUID[uid].Unsubscribe(owner);
}

void InventionsManager::NotifyShowMe(IUpgrade* upgrade) {
    NotifySubscribers(upgrade, UpgradeSubscriptionEvent::ShowMe);
}

// Calls the boost announcement first, then the feature's listeners, then the ShowMe events, and
// the listeners of the single UID last. Lists are looked up with Find, so notifying adds no
// entries for upgrades that nobody follows.
void InventionsManager::NotifySubscribers(IUpgrade* upgrade, UpgradeSubscriptionEvent event) {
    Subscribers& subscribers = SubscribersOf(event);
    PlantUpgrades feature = upgrade->PlantUpgradeType();
    // Muscles and turbines cache their boosted values, which would miss a claimed invention until the next change of
    // location. A reward-tree node announces its own when it is granted.
    bool changesBoosts = event == UpgradeSubscriptionEvent::Claim && !dynamic_cast<TreeMilestone*>(upgrade);
    // Without an active location this announcement is skipped, but the listeners below are still
    // called.
    if (changesBoosts && LocationsManager::Instance()->ActiveLocation) AnnounceBoosts(*upgrade);

    if (auto* listeners = subscribers.ByPlantUpgrade.Find(feature))
        listeners->Raise(ListenerOrder::NewestFirst, upgrade);

    if (event == UpgradeSubscriptionEvent::ShowMe) {
        if (feature == PlantUpgrades::MoreProducts) MoreProductsShowMe.Raise(upgrade);
        if (feature == PlantUpgrades::MoreResearchUpgrades) MoreResearchShowMe.Raise(upgrade);
        // Null for a tree node, which therefore never raises ProductUpgradeShowMe.
        auto* invention = dynamic_cast<Invention*>(upgrade);
        if (invention && invention->GetInventionType() == InventionType::Products) ProductUpgradeShowMe.Raise(upgrade);
    }

    if (auto* listeners = subscribers.ByUID.Find(upgrade->UID())) listeners->Raise(ListenerOrder::NewestFirst, upgrade);
}

// Compares the present state of each followed UID with the stored one and notifies on a
// difference. If a node becomes affordable, its UID is stored and listeners are called once;
// further refreshes stay silent until it stops being affordable, which calls them once more.
void InventionsManager::RefreshAvailability() {
    Ref<LocationAsset> location = LocationsManager::Instance()->GetActiveLocationAsset();
    for (const auto& [uid, listeners] : _availableSubscribers.ByUID) {
        // An entry can outlast its subscribers, and then needs no check.
        if (!listeners.HasSubscribers()) continue;
        Ref<IUpgrade> upgrade = GetUpgradeByUUID(uid);
        // False for an invention or an unknown UID, since only tree nodes pass IsClaimeable.
        bool isClaimeable = IsClaimeable(upgrade, location);
        if (isClaimeable == _availableUpgrades.contains(uid)) continue;
        if (isClaimeable) {
            _availableUpgrades.insert(uid);
        } else {
            _availableUpgrades.erase(uid);
        }
        // The same event marks both directions, so a listener has to ask IsClaimeable which one it
        // was. The stored set is already updated at this point.
        NotifySubscribers(upgrade, UpgradeSubscriptionEvent::UpgradeAvailable);
    }
}

} // namespace zt
