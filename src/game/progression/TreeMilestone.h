#pragma once

#include "game/progression/TreeClaimeable.h"

namespace zt {

// A node of a special location's reward tree.
class TreeMilestone : public TreeClaimeable {
public:
    TreeMilestone() = default;
    TreeMilestone(std::string uid, int level) : TreeClaimeable(std::move(uid), level) {}
    explicit TreeMilestone(TreeMilestonePrototype* prototype) : TreeClaimeable(prototype) {}

    Ref<TreeMilestonePrototype> Prototype() const { return TreeClaimeable::Prototype().As<TreeMilestonePrototype>(); }
    RewardType GetRewardType() const { return Prototype()->RewardType; }

    // The same at every level.
    BigDouble GetReward(std::optional<int> = {}) const override { return Prototype()->RewardAmount; }
    std::string GetRewardDescription(const RewardDescriptionSettings& settings) const override;
};

} // namespace zt
