/*
 * Describes a reward-tree node's reward as it will be after the claim, ignoring the settings
 * passed in.
 */
#include "game/progression/TreeMilestone.h"

#include "game/core/RewardDescriptionSettings.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"

namespace zt {

std::string TreeMilestone::GetRewardDescription(const RewardDescriptionSettings&) const {
    const TreeMilestonePrototype& node = *Prototype();
    RewardDescriptionSettings afterClaim = RewardDescriptionSettings::FullCleanRealValues;
    if (node.IsOtherRewardsUpgradeType() && node.IsLocalInventionProrotype()) {
        Ref<Invention> invention = InventionsManager::Instance()->GetInvention(node.LocalResearchInvention);
        int level = invention->GetLevel(LocationsManager::Instance()->GetActiveLocationAsset());
        // An invention at level 3 with a reward of 2 is described at level 5. The change is made
        // to a local copy, so the shared preset stays as it is.
        afterClaim.UpgradeLevel = level + ToInt(node.RewardAmount.ToDouble());
    }
    return DescribeReward(afterClaim);
}

} // namespace zt
