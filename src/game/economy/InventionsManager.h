/*
 * Keeps one registry of upgrades and answers what is claimed, what a feature or boost is worth and
 * what can be bought next. Lookups start from a UID map or from groups keyed by feature, boost
 * attribute or boosted resource. A claim first changes the upgrade itself, then calls the
 * subscribers filed under its feature, then those under its UID, and last raises UpgradeClaimed.
 * Claimed state is asked of the upgrades themselves, so the registry holds indexes over them, plus
 * a record of what was affordable at the last look.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/economy/UpgradeData.h"

namespace zt {

class Ability;
class AbilityPrototype;
class Invention;
class InventionPrototype;
class Location;
class TreeClaimeable;
class TreeClaimeablePrototype;
class TreeMilestone;
enum class AbilityTreeCategory;

// Sent after a claim or a downgrade has taken effect. A prestige reset does not send it;
// ResetCompleted marks that.
struct UpgradeClaimedEventArgs {
    Ref<IUpgrade> Upgrade;
    // None for a tree node.
    Ref<LocationAsset> Location;
    // For a claim, the value that Claim returned; for a downgrade, the target level that was asked
    // for.
    int Level = 0;
    // Stays None for a tree node, whose claim passes no value here.
    zt::FortifiableChangedType FortifiableChangedType = zt::FortifiableChangedType::None;
};

// The registry of every upgrade: the inventions, claimed in each location, and the tree nodes, claimed once.
class InventionsManager : public Singleton<InventionsManager> {
public:
    using Tags = std::vector<Ref<ZTTag>>;

    Task<> LoadAssets(std::function<void(bool)> callback);

    // Lookups
    // None for an unknown UID.
    Ref<IUpgrade> GetUpgradeByUUID(const std::string& uid) const;
    Ref<Invention> GetInvention(const InventionPrototype* prototype) const;
    // Throws when the UID is unknown or its upgrade is not a global one, so the result needs no
    // null check. The prototype must not be null, since its UID is read at once.
    Ref<IGlobalUpgrade> GetGlobalUpgradeByAbilityPrototype(const AbilityPrototype* prototype) const;
    // None for a feature that nothing provides.
    const PlantUpgradeData* GetPlantUpgradeData(PlantUpgrades plantUpgrade) const;
    bool IsPlantUpgradeActive(PlantUpgrades plantUpgrade, UpgradeScope scope, const LocationAsset* location) const;
    // The group's reward; 0 for a feature that nothing provides.
    BigDouble GetPlantUpgradeReward(PlantUpgrades plantUpgrade, UpgradeScope scope, const LocationAsset* location,
                                    std::optional<int> overrideLevel = {}) const;
    bool IsTreeUnlocked(AbilityTreeCategory category, const LocationAsset* location) const;
    // Throws for a UID without a local upgrade, whereas IsTreeClaimeableClaimed answers false for
    // one without a tree node.
    bool IsInventionClaimed(const std::string& uid, const LocationAsset* location) const;
    bool IsTreeClaimeableClaimed(const std::string& uid) const;
    std::vector<Ref<ILocalUpgrade>> GetClaimedInventions(const LocationAsset* location) const;
    // With tags, only those that carry one of them.
    std::vector<Ref<Invention>> GetClaimedProducts(const LocationAsset* location, const Tags& tags = {}) const;
    std::vector<Ref<Invention>> GetClaimedFactoryProducts(const LocationAsset* location, const Tags& tags = {}) const;
    // Claimed or not; the location does not affect the result.
    std::vector<Ref<Invention>> GetAllFactoryProducts(const LocationAsset* location, const Tags& tags = {}) const;
    BoostSummary GetBoostSummaryByAttribute(UpgradeScope scope, BoostAttribute attribute, const LocationAsset* location,
                                            const Tags& tags = {}) const;
    // addedBoost is merged into the returned summary alone; the registry does not keep it.
    BoostSummary GetLocationProductsResourceBoost(ZTResourceTypes resource, const LocationAsset* location,
                                                  const Tags& tags = {}, const Boost* addedBoost = nullptr) const;

    // Reward trees, each walked down from a node and its run-time state
    Ref<TreeClaimeable> GetLastClaimedRewardNode(const TreeClaimeablePrototype* node, TreeClaimeable* claimeable) const;
    // Follows the last child of each claimed node and so gives at most one node; the plural form
    // below follows every child.
    Ref<TreeClaimeable> GetNextUnclaimedRewardNode(const TreeClaimeablePrototype* node,
                                                   TreeClaimeable* claimeable) const;
    std::vector<Ref<TreeClaimeable>> GetNextUnclaimedRewardNodes(const TreeClaimeablePrototype* node,
                                                                 TreeClaimeable* claimeable) const;

    // Claims: the caller has checked and paid
    void ClaimUpgrade(ILocalUpgrade* upgrade, LocationAsset* location, int amount = 1);
    void ClaimUpgrade(TreeClaimeable* node);
    void Downgrade(ILocalUpgrade* upgrade, LocationAsset* location, int targetLevel);
    void GrantReward(TreeClaimeable* node);
    void PrestigeReset(const LocationAsset* location, const PrestigeResetSettings* settings);

    // Affordability
    bool IsClaimeable(IUpgrade* upgrade, const LocationAsset* location) const;
    bool IsAbilityUpgradePossible(Ability* ability, const LocationAsset* location) const;
    // Counts the abilities that became affordable since the recents were last reset.
    int GetUpgradeableAbilities(const Location* location);
    void ResetRecents();

    // Subscriptions end with their owner. A listener takes an IUpgrade* or nothing, and the newest is called first.
    template <class Owner, class Listener>
    SubscriptionId SubscribeToPlantUpgrades(PlantUpgrades plantUpgrade, Owner* owner, Listener listener,
                                            UpgradeSubscriptionEvent event = UpgradeSubscriptionEvent::Claim) {
        // Checked before indexing, so a rejected call leaves no entry behind.
        RequireSubscriber(owner);
        // Indexing adds the feature when it has no entry yet, so a listener may subscribe before
        // any upgrade provides that feature.
        return SubscribersOf(event).ByPlantUpgrade[plantUpgrade].Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    SubscriptionId SubscribeToUpgrade(const std::string& uid, Owner* owner, Listener listener,
                                      UpgradeSubscriptionEvent event = UpgradeSubscriptionEvent::Claim) {
        // With the UpgradeAvailable event, this entry is also what makes RefreshAvailability
        // examine the UID.
        return SubscribersOf(event).ByUID[uid].Subscribe(owner, listener);
    }
    // The event must be the one given on subscribing: each kind has its own lists, and those of
    // the other kinds are left untouched.
    void UnsubscribeFromPlantUpgrades(PlantUpgrades plantUpgrade, const Object* owner,
                                      UpgradeSubscriptionEvent event = UpgradeSubscriptionEvent::Claim);
    void UnsubscribeFromUpgrade(const std::string& uid, const Object* owner,
                                UpgradeSubscriptionEvent event = UpgradeSubscriptionEvent::Claim);
    void NotifyShowMe(IUpgrade* upgrade);

    // Saving
    std::vector<std::shared_ptr<IUpgrade>> GetInventionsToSave() const;
    // Whatever the list leaves out becomes unclaimed.
    void Load(const std::vector<std::shared_ptr<IUpgrade>>& upgradesToLoad);

    // The inventions first, then the tree nodes.
    std::vector<Ref<IUpgrade>> Upgrades;
    std::vector<Ref<Ability>> Abilities;

    // Raised after the feature and UID subscribers have been called. A bound Location listens here
    // to react to a changed load.
    Event<UpgradeClaimedEventArgs> UpgradeClaimed;
    // Raised at the end of every PrestigeReset, even when the settings select nothing to reset.
    Event<> ResetCompleted;
    // Carries the new count, and is raised only when that differs from the previous one.
    Event<int> UpgradeableAbilitiesChanged;
    Event<IUpgrade*> MoreProductsShowMe;
    Event<IUpgrade*> MoreResearchShowMe;
    Event<IUpgrade*> ProductUpgradeShowMe;

private:
    struct Subscribers {
        OrderedMap<PlantUpgrades, Event<IUpgrade*>> ByPlantUpgrade;
        OrderedMap<std::string, Event<IUpgrade*>> ByUID;
    };

    void Awake() override;
    void PopulateUpgrades();
    void AddInvention(InventionPrototype* prototype);
    void AddTreeNode(TreeClaimeablePrototype* prototype);
    void AddToGroup(IUpgrade* upgrade);
    void RegisterBoosts(IUpgrade* upgrade);
    Ref<TreeClaimeable> FindTreeNode(const TreeClaimeablePrototype* prototype) const;
    bool GrantOtherReward(TreeMilestone& milestone);
    static void RequireSubscriber(const Object* owner);
    Subscribers& SubscribersOf(UpgradeSubscriptionEvent event);
    void NotifySubscribers(IUpgrade* upgrade, UpgradeSubscriptionEvent event);
    void RefreshAvailability();

    // Holds the shared pointers. The lists refer to the same upgrades through Ref, and lookups
    // hand out a Ref as well.
    OrderedMap<std::string, std::shared_ptr<IUpgrade>> _upgradesByUID;
    std::vector<Ref<Invention>> _inventions;
    std::vector<Ref<TreeMilestone>> _treeMilestoneUpgrades;
    OrderedMap<PlantUpgrades, PlantUpgradeData> _researchUpgradesByPlantUpgrade;
    OrderedMap<BoostAttribute, BoostUpgradeData> _upgradesByBoostAttribute;
    OrderedMap<ZTResourceTypes, BoostUpgradeData> _upgradesByBoostTargetResource;

    Subscribers _claimSubscribers;
    Subscribers _showMeSubscribers;
    Subscribers _availableSubscribers;
    // UIDs that could be bought at the last RefreshAvailability. Comparing with it turns a state
    // into a change, so listeners are not called on every refresh.
    OrderedSet<std::string> _availableUpgrades;
    OrderedMap<std::string, bool> _recentAbilities;
    // The count last returned by GetUpgradeableAbilities, kept to detect a change.
    int _upgradeableAbilities = 0;
};

} // namespace zt
