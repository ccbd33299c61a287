/*
 * Answers for a group of upgrades whether it is in force, at which scope, and what it yields.
 * Scopes come from the upgrades' claims and are matched to the requested scope by Covers. A plant
 * group sums its upgrades' rewards, while a boost group turns matching boosts into entries for a
 * BoostSummary. Groups hold plain pointers and delete nothing, so the upgrades must outlive them.
 */
#include "game/economy/UpgradeData.h"

#include "game/core/ZTTag.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/TreeMilestone.h"

namespace zt {
namespace {

const IGlobalUpgrade* AsGlobal(const IUpgrade* upgrade) { return dynamic_cast<const IGlobalUpgrade*>(upgrade); }
const ILocalUpgrade* AsLocal(const IUpgrade* upgrade) { return dynamic_cast<const ILocalUpgrade*>(upgrade); }

// Either matches Global, Local and itself from both sides, while Inactive matches nothing, not
// even Inactive. So Either covers Local, but Global does not.
bool Covers(UpgradeScope requested, UpgradeScope scope) {
    if (requested == UpgradeScope::Inactive || scope == UpgradeScope::Inactive) return false;
    return requested == scope || requested == UpgradeScope::Either || scope == UpgradeScope::Either;
}

// A global claim wins over a local one. An upgrade that is neither kind reads as Inactive.
UpgradeScope ClaimedScope(const IUpgrade* upgrade, const LocationAsset* location) {
    if (auto* global = AsGlobal(upgrade); global && global->IsClaimed()) return UpgradeScope::Global;
    if (auto* local = AsLocal(upgrade); local && local->IsClaimed(location)) return UpgradeScope::Local;
    return UpgradeScope::Inactive;
}

// A reward-tree node acts only while the location's balance is beyond the node's price.
bool IsPastThreshold(const TreeMilestone& milestone, const LocationAsset* location) {
    auto record = location ? LocationsManager::Instance()->GetLocationSavedProperties(location->ID) : nullptr;
    ResourceCost threshold = milestone.GetCost();
    const BigDouble* balance = record ? record->ZTResources.Find(threshold.ResourceType) : nullptr;
    // No location, no saved record or no entry for the resource all count as not past the
    // threshold.
    if (!balance) return false;
    // A negative price is passed downwards: at -50 a balance of -60 passes and -50 does not. At
    // 100, 101 passes and 100 does not.
    return threshold.Amount >= 0 ? *balance > threshold.Amount : *balance < threshold.Amount;
}

// -1 where the upgrade's boosts are not in force.
int BoostLevel(const IUpgrade* upgrade, UpgradeScope scope, const LocationAsset* location) {
    // Claims are not checked for local and global upgrades: a negative level from the upgrade
    // itself is what keeps its boosts out.
    if (auto* local = AsLocal(upgrade)) return Covers(scope, UpgradeScope::Local) ? local->GetLevel(location) : -1;
    if (auto* global = AsGlobal(upgrade)) return Covers(scope, UpgradeScope::Global) ? global->Level() : -1;
    auto* milestone = dynamic_cast<const TreeMilestone*>(upgrade);
    if (!milestone) throw Error("upgrade is somehow not ILocalUpgrade nor IGlobalUpgrade nor TreeMilestone");
    // A milestone has no scope of its own, so only a request for Either can reach it.
    bool inForce = scope == UpgradeScope::Either && milestone->IsClaimed() && IsPastThreshold(*milestone, location);
    return inForce ? milestone->Level() : -1;
}

} // namespace

bool UpgradeDataBase::IsActive(UpgradeScope requested, const LocationAsset* location) const {
    // An empty group is never active, and one matching upgrade is enough.
    return AnyOf(_upgrades, [&](IUpgrade* upgrade) { return Covers(requested, GetUpgradeScope(upgrade, location)); });
}

void PlantUpgradeData::AddUpgrade(IUpgrade* upgrade) {
    if (upgrade->PlantUpgradeType() != PlantUpgrade) {
        throw Error(ErrorKind::InvalidOperation, Format("Upgrade {0} with PlantUpgrade {1} is not of PlantUpgrade {2}",
                                                        upgrade->Name(), upgrade->PlantUpgradeType(), PlantUpgrade));
    }
    // A second entry would make GetReward count the upgrade twice.
    if (Contains(_upgrades, upgrade))
        throw Error(ErrorKind::InvalidOperation,
                    Format("Upgrade {0} already exists in upgrades list", upgrade->Name()));
    _upgrades.push_back(upgrade);
}

UpgradeScope PlantUpgradeData::GetUpgradeScope(const IUpgrade* upgrade, const LocationAsset* location) const {
    UpgradeScope scope = ClaimedScope(upgrade, location);
    // Exclusion cancels only global claims; a local claim still counts in a location that excludes
    // the feature. Without a location nothing is excluded.
    bool isExcluded = scope == UpgradeScope::Global && location && location->Excludes(PlantUpgrade);
    return isExcluded ? UpgradeScope::Inactive : scope;
}

bool PlantUpgradeData::IsMaxLevel(UpgradeScope scope, const LocationAsset* location) const {
    // Upgrades outside the requested scope do not hold the group back, so an empty group, or a
    // request that covers none of them, is at its maximum.
    return AllOf(_upgrades, [&](IUpgrade* upgrade) {
        if (auto* global = AsGlobal(upgrade)) return !Covers(scope, UpgradeScope::Global) || global->IsMaxLevel();
        // An invention that the location doesn't have can never stand below its maximum there.
        if (auto* local = AsLocal(upgrade))
            return !Covers(scope, UpgradeScope::Local) || !local->ExistsIn(location) || local->IsMaxLevel(location);
        return true;
    });
}

BigDouble PlantUpgradeData::GetReward(UpgradeScope scope, const LocationAsset* location,
                                      std::optional<int> overrideLevel) const {
    // An override counts unclaimed upgrades too, which allows asking for the reward of a level not
    // yet reached. Only its presence is tested, so an override of level 0 works as well.
    auto counts = [&](UpgradeScope kind) { return Covers(scope, kind) && (overrideLevel || IsActive(kind, location)); };
    BigDouble reward;
    if (counts(UpgradeScope::Global)) {
        // The check above is for the kind as a whole: once one global upgrade is active, every
        // global upgrade in the group is asked for its reward. The local loop works the same way,
        // and Either adds both sums.
        for (IUpgrade* upgrade : _upgrades) {
            if (auto* global = AsGlobal(upgrade)) reward += global->GetReward(overrideLevel);
        }
    }
    if (counts(UpgradeScope::Local)) {
        for (IUpgrade* upgrade : _upgrades) {
            if (auto* local = AsLocal(upgrade)) reward += local->GetReward(location, overrideLevel);
        }
    }
    return reward;
}

void BoostUpgradeData::AddUpgrade(IUpgrade* upgrade) {
    // A repeated upgrade is ignored, not refused as in a plant group. One entry is enough, because
    // GetBoostEntries goes through all boosts of an upgrade.
    if (!Contains(_upgrades, upgrade)) _upgrades.push_back(upgrade);
}

UpgradeScope BoostUpgradeData::GetUpgradeScope(const IUpgrade* upgrade, const LocationAsset* location) const {
    UpgradeScope scope = ClaimedScope(upgrade, location);
    // Unlike a plant group, this one treats asking about an unclaimed upgrade as an error of the
    // caller.
    if (scope == UpgradeScope::Inactive)
        throw Error(ErrorKind::InvalidOperation,
                    "Attempt to get upgrade scope for an inactive item: " + upgrade->UID());
    return scope;
}

std::vector<BoostEntry> BoostUpgradeData::GetBoostEntries(UpgradeScope scope, const LocationAsset* location,
                                                          const std::vector<Ref<ZTTag>>& tags) const {
    std::vector<BoostEntry> entries;
    for (IUpgrade* upgrade : _upgrades) {
        int level = BoostLevel(upgrade, scope, location);
        if (level < 0) continue;
        for (const zt::Boost& boost : upgrade->GetBoosts()) {
            // An upgrade may carry boosts for other groups too, so each boost is compared with the
            // founding one on both attribute and resource.
            bool sameKey = boost.BoostAttribute == Boost.BoostAttribute &&
                           boost.BoostedResourceTarget == Boost.BoostedResourceTarget;
            bool tagsFit = tags.empty() ? boost.TargetTags.empty() : ZTTagExtensions::Overlaps(boost.TargetTags, tags);
            // Levels count from 0, so a base amount of 0.5 gives 0.5 at level 0 and 0.5 * 3 = 1.5
            // at level 2.
            if (sameKey && tagsFit)
                entries.emplace_back(boost.BaseFloatAmount * static_cast<float>(level + 1), boost.BoostOperation);
        }
    }
    return entries;
}

BoostSummary BoostUpgradeData::GetBoostSummary(UpgradeScope scope, const LocationAsset* location,
                                               const std::vector<Ref<ZTTag>>& tags) const {
    std::vector<BoostEntry> entries = GetBoostEntries(scope, location, tags);
    // The summary is keyed by whichever of the two the founding boost targets.
    switch (BoostType) {
    case zt::BoostType::Attribute: return {Boost.BoostAttribute, std::move(entries)};
    case zt::BoostType::TargetResource: return {Boost.BoostedResourceTarget, std::move(entries)};
    }
    throw Error("BoostType is not attribute not TargetResource");
}

} // namespace zt
