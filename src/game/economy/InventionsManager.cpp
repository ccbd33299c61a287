/*
 * Builds the live upgrades from the prototype assets, indexes them, and moves saved levels in and
 * out of them. PopulateUpgrades creates inventions first and tree nodes second, entering each by
 * UID, by feature where it has one to group under, and by what it boosts. Load then finds its
 * targets by UID, so the assets must be populated before a save is loaded. The UID map holds the
 * shared pointers, and the other collections point to the same objects.
 */
#include "game/economy/InventionsManager.h"

#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/progression/Ability.h"
#include "game/progression/TreeMilestone.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {
namespace {

// These stand for a reward or a hint rather than a feature.
bool IsFeature(PlantUpgrades value) {
    // Tree nodes with these values are still registered by UID and boost; they just join no
    // feature group.
    return value != PlantUpgrades::Undefined && value != PlantUpgrades::MoreProducts &&
           value != PlantUpgrades::MoreResearchUpgrades && value != PlantUpgrades::OtherRewards;
}

template <class Key>
void AddToBoostGroup(OrderedMap<Key, BoostUpgradeData>& groups, Key key, const Boost& boost, IUpgrade* upgrade) {
    // The first boost for a key creates the group. Later ones find it there, since emplace leaves
    // an existing entry alone, and only add their upgrade.
    groups.emplace(key, boost).first->second.AddUpgrade(upgrade);
}

} // namespace

void InventionsManager::Awake() {
    Singleton::Awake();
    // Any resource change can alter what is affordable, so each one triggers a refresh.
    GameManager::Instance()->ResourceChanged.Subscribe(this, &InventionsManager::RefreshAvailability);
}

Task<> InventionsManager::LoadAssets(std::function<void(bool)> callback) {
    // Must finish before the callback reports that the upgrades are ready.
    PopulateUpgrades();
    callback(true);
    co_return;
}

// Starts from nothing, so a second call replaces the upgrades with new, unclaimed ones, and their
// levels are gone until Load runs again.
void InventionsManager::PopulateUpgrades() {
    Upgrades.clear();
    Abilities.clear();
    _inventions.clear();
    _treeMilestoneUpgrades.clear();
    _researchUpgradesByPlantUpgrade.clear();
    _upgradesByBoostAttribute.clear();
    _upgradesByBoostTargetResource.clear();
    // Cleared last because it holds the shared pointers to the objects that the other collections
    // refer to.
    _upgradesByUID.clear();
    for (InventionPrototype* prototype : Assets::LoadByLabel<InventionPrototype>("Inventions")) AddInvention(prototype);
    for (TreeClaimeablePrototype* prototype : Assets::LoadByLabel<TreeClaimeablePrototype>("AbilityTrees"))
        AddTreeNode(prototype);
}

void InventionsManager::AddInvention(InventionPrototype* prototype) {
    auto invention = std::make_shared<Invention>(prototype);
    _upgradesByUID.Add(prototype->UID, invention);
    Upgrades.emplace_back(invention.get());
    _inventions.emplace_back(invention.get());
    // Other invention types are found by UID or boost, not by feature.
    if (prototype->InventionType == InventionType::Research) AddToGroup(invention.get());
    RegisterBoosts(invention.get());
}

// The concrete prototype decides the class of the node. A new kind of node needs a branch here, or
// loading stops with the content error.
void InventionsManager::AddTreeNode(TreeClaimeablePrototype* prototype) {
    std::shared_ptr<TreeClaimeable> node;
    if (auto* abilityPrototype = dynamic_cast<AbilityPrototype*>(prototype)) {
        auto ability = std::make_shared<Ability>(abilityPrototype);
        Abilities.emplace_back(ability.get());
        node = ability;
    } else if (auto* milestonePrototype = dynamic_cast<TreeMilestonePrototype*>(prototype)) {
        auto milestone = std::make_shared<TreeMilestone>(milestonePrototype);
        _treeMilestoneUpgrades.emplace_back(milestone.get());
        node = milestone;
    } else {
        throw Error(ErrorKind::Content, Format("The tree node {0} is neither an ability nor a reward", prototype->UID));
    }

    try {
        _upgradesByUID.Add(node->UID(), node);
        if (IsFeature(node->PlantUpgradeType())) AddToGroup(node.get());
    } catch (...) {
        // Wraps the original error so that the message names the node at fault.
        throw Error(ErrorKind::Content,
                    Format("Error while trying to add upgrade {0} with UID {1}", node->Name(), node->UID()),
                    Error::Current());
    }
    Upgrades.emplace_back(node.get());
    RegisterBoosts(node.get());
}

void InventionsManager::AddToGroup(IUpgrade* upgrade) {
    PlantUpgrades feature = upgrade->PlantUpgradeType();
    _researchUpgradesByPlantUpgrade.emplace(feature, feature).first->second.AddUpgrade(upgrade);
}

// An upgrade joins one group for each target it boosts, so one with a resource boost and an
// attribute boost is found under both.
void InventionsManager::RegisterBoosts(IUpgrade* upgrade) {
    for (const Boost& boost : upgrade->GetBoosts()) {
        if (boost.GetBoostType() == BoostType::TargetResource) {
            AddToBoostGroup(_upgradesByBoostTargetResource, boost.BoostedResourceTarget, boost, upgrade);
        } else {
            AddToBoostGroup(_upgradesByBoostAttribute, boost.BoostAttribute, boost, upgrade);
        }
    }
}

std::vector<std::shared_ptr<IUpgrade>> InventionsManager::GetInventionsToSave() const {
    std::vector<std::shared_ptr<IUpgrade>> upgrades = _upgradesByUID.Values();
    // Works on a copy of the values, so unclaimed upgrades drop out of the result but stay
    // registered.
    std::erase_if(upgrades, [](const auto& upgrade) { return !upgrade->ShouldSave(); });
    return upgrades;
}

// Runs in two passes: the first copies each record into its live upgrade, and the second clears
// the upgrades that no record mentioned. An empty list therefore resets everything.
void InventionsManager::Load(const std::vector<std::shared_ptr<IUpgrade>>& upgradesToLoad) {
    OrderedSet<std::string> loaded;
    for (const std::shared_ptr<IUpgrade>& record : upgradesToLoad) {
        if (!record) continue;
        // A record whose UID has no live upgrade is logged and skipped, so one removed upgrade
        // does not stop the rest from loading.
        if (Ref<IUpgrade> upgrade = GetUpgradeByUUID(record->UID())) {
            upgrade->Load(*record);
            loaded.insert(record->UID());
        } else {
            ZTLogger::LogNonFatalException("Skipped a saved upgrade that no longer exists: " + record->UID());
        }
    }

    // A cloud load or a reset replaces the running game: claims that the loaded list lacks would otherwise outlive it.
    for (const auto& [uid, upgrade] : _upgradesByUID) {
        if (loaded.contains(uid)) continue;
        if (auto* node = dynamic_cast<TreeClaimeable*>(upgrade.get())) {
            node->Reset();
        } else {
            // What is not a tree node is an invention, and a blank record's empty maps wipe its
            // levels and tiers in every location.
            upgrade->Load(Invention());
        }
    }
}

} // namespace zt
