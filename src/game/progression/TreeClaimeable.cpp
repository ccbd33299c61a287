/*
 * Holds the level logic of a tree node and works out its icon, its standing among parents and
 * siblings, and its reward text. The node's own progress is just its level; whether a neighbour is
 * claimed is asked of InventionsManager. Claim checks nothing, so AreParentsUnlocked and
 * IsLimitedBySiblings are separate questions for a caller to ask first. Methods that read the
 * prototype need a node built from one; Describe, Load and Claim also work on a bare saved record.
 */
#include "game/progression/TreeClaimeable.h"

#include "game/core/RewardDescriptionSettings.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/progression/RewardPresentation.h"

namespace zt {

namespace {

constexpr char INVALID_CAST[] = "InvalidCastException";
constexpr int SECONDS_PER_MINUTE = 60;

bool IsNodeClaimed(const TreeClaimeablePrototype* node) {
    return node && InventionsManager::Instance()->IsTreeClaimeableClaimed(node->UID);
}

} // namespace

void TreeClaimeable::Describe(Fields& fields) {
    fields.Add("UID", _uid);
    fields.Add("Level", _level);
}

void TreeClaimeable::Load(const IUpgrade& upgradeToLoad) {
    // IUpgrade is a virtual base, from which static_cast cannot go down, and the check also turns
    // away other kinds of upgrade. Just the level is taken over; the UID stays.
    const auto* node = dynamic_cast<const TreeClaimeable*>(&upgradeToLoad);
    if (!node) throw Error(INVALID_CAST, "upgradeToLoad must be of type TreeClaimeable");
    // Below unclaimed, the next claims would be paid for and give nothing.
    _level = std::max(node->_level, -1);
}

// The first claim goes from -1 to 0, where IsClaimed becomes true, so a node claimed three times
// is at level 2.
int TreeClaimeable::Claim() { return ++_level; }

Sprite TreeClaimeable::GetIcon() const {
    const TreeClaimeablePrototype& node = *_prototype;
    if (node.OverrideSpriteSelection || !node.IsOtherRewardsUpgradeType()) return node.Sprite;
    // Tested before the general case because RewardPresentation has no field for an invention.
    if (node.IsLocalInventionProrotype()) return node.LocalResearchInvention->MenuSprite;
    return RewardPresentation{node.RewardType, node.ResourceReward, node.ItemReward, node.RewardAmount}.Icon();
}

bool TreeClaimeable::AreParentsUnlocked() const {
    // A null parent list locks the node, while an empty one unlocks it for both kinds. An ability
    // needs all its ability parents claimed; a reward-tree node needs just one. With one of two
    // parents claimed, the ability stays locked and the reward-tree node opens.
    if (!_prototype->Parents) return false;
    const auto& parents = *_prototype->Parents;
    if (_prototype.As<AbilityPrototype>()) {
        return AllOf(parents, [](const Ref<TreeClaimeablePrototype>& parent) {
            Ref<AbilityPrototype> ability = parent.As<AbilityPrototype>();
            return !ability || InventionsManager::Instance()->GetGlobalUpgradeByAbilityPrototype(ability)->IsClaimed();
        });
    }
    if (!_prototype.As<TreeMilestonePrototype>()) return false;
    return parents.empty() || AnyOf(parents, [this](const Ref<TreeClaimeablePrototype>& parent) {
               if (!parent.As<TreeMilestonePrototype>())
                   throw Error(INVALID_CAST, Format("A parent of {0} is not a reward-tree node", _uid));
               return IsNodeClaimed(parent);
           });
}

std::vector<Ref<TreeClaimeablePrototype>> TreeClaimeable::GetSiblings() const {
    std::vector<Ref<TreeClaimeablePrototype>> siblings;
    if (!_prototype->Parents) return siblings;
    for (const Ref<TreeClaimeablePrototype>& parent : *_prototype->Parents) {
        // A node that shares two parents with this one is listed twice, so the result suits a test
        // such as AnyOf, not a count.
        for (const NodeConnection& child : parent->ChildrenConnections) {
            if (child.ConnectedTo != _prototype) siblings.push_back(child.ConnectedTo);
        }
    }
    return siblings;
}

bool TreeClaimeable::IsSingleSelectionSibling() const {
    return _prototype->Parents &&
           AnyOf(*_prototype->Parents, [](const auto& parent) { return parent->SingleChildSelection; });
}

bool TreeClaimeable::IsLimitedBySiblings() const {
    // One parent with SingleChildSelection is enough; after that, claimed children of the other
    // parents count too.
    return IsSingleSelectionSibling() && AnyOf(GetSiblings(), IsNodeClaimed);
}

std::string TreeClaimeable::DescribeReward(const RewardDescriptionSettings& inventionSettings) const {
    if (_prototype->IsOtherRewardsUpgradeType()) return DescribeOtherReward(inventionSettings);

    BigDouble now = GetReward();
    BigDouble next = GetReward(_level + 1);
    switch (PlantUpgradeType()) {
    case PlantUpgrades::AutoVialCollector:
        // The reward is per second here: 0.5 is shown as 30 vials per minute.
        if (IsMaxLevel()) return Format("Collects {0} vials per minute", now * SECONDS_PER_MINUTE);
        return Format("Collects\n{0}->{1} vials per minute", now * SECONDS_PER_MINUTE, next * SECONDS_PER_MINUTE);
    case PlantUpgrades::AutoCrankJuiceBuyer: return Format("Buys {0}->{1} bottles every minute", now, next);
    // Rewards are bonuses on top of 1: 0.5 now and 1 next read as x1.5->x2.
    default: return Format("{0}\n x{1}->x{2}", Name(), 1 + now, 1 + next);
    }
}

std::string TreeClaimeable::DescribeOtherReward(const RewardDescriptionSettings& inventionSettings) const {
    const TreeClaimeablePrototype& node = *_prototype;
    switch (node.RewardType) {
    case RewardType::Boost: {
        const UISettings& settings = *GameManager::Instance()->UISettings;
        return std::string(Trim(
            settings.GetBoostsDisplayData(node.Boosts, RewardDescriptionSettings::FullCleanRealValues).Description));
    }
    case RewardType::InventoryItem:
        RewardGrantedMenu::Instance()->Open(node.ItemReward, node.RewardAmount, false, true);
        return "";
    case RewardType::PlantUpgrade:
        // inventionSettings matters to this case alone; the others ignore it.
        return InventionsManager::Instance()
            ->GetInvention(node.LocalResearchInvention)
            ->GetRewardDescription(inventionSettings);
    case RewardType::ZTResource:
        return Format("+{0}{1}", node.ResourceReward->GetSpriteAssetString(), node.RewardAmount);
    default: return Format("+ {0}", TMPTags::GetRewardString(node.RewardAmount, node.RewardType));
    }
}

} // namespace zt
