/*
 * Answers what is claimed, what upgrades are worth and what can be bought next, without claiming
 * or changing an upgrade. Prototypes are turned into run-time objects through their UID, and the
 * feature and boost questions go to the matching group, which does the summing by scope and
 * location. The reward-tree walks move along the prototypes' child connections and look up the
 * state of each child as they go. Only the count of affordable abilities keeps something between
 * calls: its flags, the last count and an event when that changes.
 */
#include "game/core/ZTTag.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/progression/Ability.h"
#include "game/progression/AbilityTreeCategory.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {
namespace {

// Returns the matches in the order of the given list. What makes an invention a product here is
// its load requirement; its type is left to the test.
template <class Test>
std::vector<Ref<Invention>> SelectProducts(const std::vector<Ref<Invention>>& inventions,
                                           const InventionsManager::Tags& tags, Test test) {
    std::vector<Ref<Invention>> products;
    for (const Ref<Invention>& invention : inventions) {
        // One shared tag is enough: with the tags A and B, a product tagged B and C fits. An empty
        // list accepts all products.
        bool tagsFit = tags.empty() || ZTTagExtensions::Overlaps(invention->Tags(), tags);
        if (invention->HasLoadRequirement() && tagsFit && test(*invention)) products.push_back(invention);
    }
    return products;
}

bool IsFactoryGood(const Invention& invention) { return invention.GetInventionType() == InventionType::Factory; }

} // namespace

// The map keeps ownership; the caller gets a reference to the same object, not a copy.
Ref<IUpgrade> InventionsManager::GetUpgradeByUUID(const std::string& uid) const {
    const std::shared_ptr<IUpgrade>* upgrade = _upgradesByUID.Find(uid);
    return upgrade ? upgrade->get() : nullptr;
}

// A null prototype gives none, so optional prototype links can be passed in directly. So does a
// UID whose upgrade is not an Invention.
Ref<Invention> InventionsManager::GetInvention(const InventionPrototype* prototype) const {
    return prototype ? GetUpgradeByUUID(prototype->UID).As<Invention>() : nullptr;
}

// The reward-tree walks rely on getting none here for a child without run-time state; they end
// that branch on it.
Ref<TreeClaimeable> InventionsManager::FindTreeNode(const TreeClaimeablePrototype* prototype) const {
    return prototype ? GetUpgradeByUUID(prototype->UID).As<TreeClaimeable>() : nullptr;
}

Ref<IGlobalUpgrade> InventionsManager::GetGlobalUpgradeByAbilityPrototype(const AbilityPrototype* prototype) const {
    Ref<IGlobalUpgrade> upgrade = GetUpgradeByUUID(prototype->UID).As<IGlobalUpgrade>();
    // Covers both an unknown UID and an upgrade of another kind, as both arrive here as null.
    if (!upgrade) throw Error(ErrorKind::InvalidOperation, "upgrade " + prototype->UID + " is not a global upgrade");
    return upgrade;
}

const PlantUpgradeData* InventionsManager::GetPlantUpgradeData(PlantUpgrades plantUpgrade) const {
    return _researchUpgradesByPlantUpgrade.Find(plantUpgrade);
}

bool InventionsManager::IsPlantUpgradeActive(PlantUpgrades plantUpgrade, UpgradeScope scope,
                                             const LocationAsset* location) const {
    const PlantUpgradeData* group = GetPlantUpgradeData(plantUpgrade);
    return group && group->IsActive(scope, location);
}

BigDouble InventionsManager::GetPlantUpgradeReward(PlantUpgrades plantUpgrade, UpgradeScope scope,
                                                   const LocationAsset* location,
                                                   std::optional<int> overrideLevel) const {
    const PlantUpgradeData* group = GetPlantUpgradeData(plantUpgrade);
    return group ? group->GetReward(scope, location, overrideLevel) : BigDouble();
}

// Science is open from the start; the other two open with a feature that is looked up in the
// global scope.
bool InventionsManager::IsTreeUnlocked(AbilityTreeCategory category, const LocationAsset* location) const {
    switch (category) {
    case AbilityTreeCategory::Science: return true;
    case AbilityTreeCategory::Power:
        return IsPlantUpgradeActive(PlantUpgrades::TreePowerAbilities, UpgradeScope::Global, location);
    case AbilityTreeCategory::City:
        return IsPlantUpgradeActive(PlantUpgrades::TreeCityAbilities, UpgradeScope::Global, location);
    }
    // For a category value that none of the cases names.
    return false;
}

bool InventionsManager::IsInventionClaimed(const std::string& uid, const LocationAsset* location) const {
    Ref<ILocalUpgrade> upgrade = GetUpgradeByUUID(uid).As<ILocalUpgrade>();
    // A wrong UID is reported and not answered with false, which would look like an unclaimed
    // invention.
    if (!upgrade) throw Error(ErrorKind::InvalidOperation, "No ILocalUpgrade by the UID of " + uid);
    return upgrade->IsClaimed(location);
}

bool InventionsManager::IsTreeClaimeableClaimed(const std::string& uid) const {
    Ref<TreeClaimeable> node = GetUpgradeByUUID(uid).As<TreeClaimeable>();
    return node && node->IsClaimed();
}

// Builds a new list on each call, so the caller may reset or claim inventions while walking it.
// PrestigeReset depends on this.
std::vector<Ref<ILocalUpgrade>> InventionsManager::GetClaimedInventions(const LocationAsset* location) const {
    std::vector<Ref<ILocalUpgrade>> claimed;
    for (const Ref<Invention>& invention : _inventions) {
        if (invention->IsClaimed(location)) claimed.emplace_back(invention);
    }
    return claimed;
}

std::vector<Ref<Invention>> InventionsManager::GetClaimedProducts(const LocationAsset* location,
                                                                  const Tags& tags) const {
    return SelectProducts(_inventions, tags, [&](const Invention& product) { return product.IsClaimed(location); });
}

// The cheap type test comes first, so the claim is looked up for factory goods only.
std::vector<Ref<Invention>> InventionsManager::GetClaimedFactoryProducts(const LocationAsset* location,
                                                                         const Tags& tags) const {
    return SelectProducts(_inventions, tags, [&](const Invention& product) {
        return IsFactoryGood(product) && product.IsClaimed(location);
    });
}

std::vector<Ref<Invention>> InventionsManager::GetAllFactoryProducts(const LocationAsset*, const Tags& tags) const {
    return SelectProducts(_inventions, tags, IsFactoryGood);
}

BoostSummary InventionsManager::GetBoostSummaryByAttribute(UpgradeScope scope, BoostAttribute attribute,
                                                           const LocationAsset* location, const Tags& tags) const {
    const BoostUpgradeData* group = _upgradesByBoostAttribute.Find(attribute);
    return group ? group->GetBoostSummary(scope, location, tags) : BoostSummary::Empty();
}

BoostSummary InventionsManager::GetLocationProductsResourceBoost(ZTResourceTypes resource,
                                                                 const LocationAsset* location, const Tags& tags,
                                                                 const Boost* addedBoost) const {
    const BoostUpgradeData* group = _upgradesByBoostTargetResource.Find(resource);
    if (!group) return BoostSummary::Empty();
    // Either takes in the upgrades of both scopes, the location's own and the global ones.
    BoostSummary summary = group->GetBoostSummary(UpgradeScope::Either, location, tags);
    if (!addedBoost) return summary;
    // The extra boost is wrapped in a summary of one entry, for the same target, so that it
    // combines by the rules of Merge.
    return summary.Merge(BoostSummary(addedBoost->BoostedResourceTarget, {BoostEntry(*addedBoost)}));
}

// Goes down into every claimed child and keeps the result of the last one that has any. With
// claimed children A and B, the answer comes from B's branch, even if A's is deeper; with B
// unclaimed it comes from A's. A claimed node without claimed children is its own answer, and an
// unclaimed start gives none.
Ref<TreeClaimeable> InventionsManager::GetLastClaimedRewardNode(const TreeClaimeablePrototype* node,
                                                                TreeClaimeable* claimeable) const {
    if (!claimeable || !claimeable->IsClaimed()) return nullptr;
    Ref<TreeClaimeable> last = claimeable;
    for (const auto& child : node->ChildrenConnections) {
        // An unclaimed child returns none and leaves the earlier find in place.
        if (Ref<TreeClaimeable> below = GetLastClaimedRewardNode(child.ConnectedTo, FindTreeNode(child.ConnectedTo)))
            last = below;
    }
    return last;
}

// Walks down the last child of each claimed node until it meets an unclaimed one. For a claimed
// root with children A and B it looks at B alone. None means that the chain is fully claimed, that
// a node has no run-time state, or that the next node is limited by its siblings.
Ref<TreeClaimeable> InventionsManager::GetNextUnclaimedRewardNode(const TreeClaimeablePrototype* node,
                                                                  TreeClaimeable* claimeable) const {
    if (!claimeable) return nullptr;
    if (!claimeable->IsClaimed()) return claimeable->IsLimitedBySiblings() ? nullptr : claimeable;
    if (node->ChildrenConnections.empty()) return nullptr;
    const TreeClaimeablePrototype* lastChild = node->ChildrenConnections.back().ConnectedTo;
    return GetNextUnclaimedRewardNode(lastChild, FindTreeNode(lastChild));
}

// Collects the frontier of the tree: the first unclaimed node on each branch. With a claimed root,
// a claimed child A that has an unclaimed child C, and an unclaimed child B, the result is C, then
// B. If B is limited by its siblings, C remains alone. Nodes below an unclaimed one are not
// visited.
std::vector<Ref<TreeClaimeable>> InventionsManager::GetNextUnclaimedRewardNodes(const TreeClaimeablePrototype* node,
                                                                                TreeClaimeable* claimeable) const {
    std::vector<Ref<TreeClaimeable>> next;
    if (!claimeable) return next;
    if (!claimeable->IsClaimed()) {
        if (!claimeable->IsLimitedBySiblings()) next.emplace_back(claimeable);
        return next;
    }
    for (const auto& child : node->ChildrenConnections) {
        for (const auto& below : GetNextUnclaimedRewardNodes(child.ConnectedTo, FindTreeNode(child.ConnectedTo)))
            next.push_back(below);
    }
    return next;
}

// Holds for tree nodes alone; an invention or a null upgrade fails the cast and gives false. The
// node must also be below its maximum level, in an unlocked tree, affordable, and have its parents
// unlocked.
bool InventionsManager::IsClaimeable(IUpgrade* upgrade, const LocationAsset* location) const {
    auto* node = dynamic_cast<TreeClaimeable*>(upgrade);
    if (!node || node->IsMaxLevel() || !IsTreeUnlocked(node->Prototype()->TreeCategory, location)) return false;
    // Asked only after the maximum level is ruled out, so no cost is requested for a level that
    // does not exist.
    ResourceCost cost = node->GetCost();
    return GameManager::Instance()->IsPurchasePossible(cost.ResourceType, cost.Amount) && node->AreParentsUnlocked();
}

bool InventionsManager::IsAbilityUpgradePossible(Ability* ability, const LocationAsset* location) const {
    return IsClaimeable(ability, location);
}

// Refreshes a flag per ability and counts those that are set. Although it reads like a query, it
// stores state and may raise an event, so its listeners are called from within.
int InventionsManager::GetUpgradeableAbilities(const Location* location) {
    for (const Ref<Ability>& ability : Abilities) {
        if (IsAbilityUpgradePossible(ability, location->LocationAsset)) {
            _recentAbilities.emplace(ability->UID(), true);
        } else if (bool* isRecent = _recentAbilities.Find(ability->UID())) {
            *isRecent = false;
        }
    }
    int count = CountIf(_recentAbilities, [](const auto& entry) { return entry.second; });
    // The new count is stored before the event goes out, so a listener that calls back in does not
    // raise it again for the same count. Going from 2 to 3 raises it with 3; a repeat at 3 is
    // silent.
    if (std::exchange(_upgradeableAbilities, count) != count) UpgradeableAbilitiesChanged.Raise(count);
    return count;
}

// Clears the flags but not the stored count, and raises nothing. The change is announced by the
// next GetUpgradeableAbilities, if its count then differs.
void InventionsManager::ResetRecents() {
    for (auto& [uid, isRecent] : _recentAbilities) isRecent = false;
}

} // namespace zt
