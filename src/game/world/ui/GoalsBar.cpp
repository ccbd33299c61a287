/*
 * Turns a tree's costs into a sorted list of distinct steps, and a balance into a bar length along
 * them. The negative side flips the sign of both costs and balances, so one ascending search
 * serves either direction.
 */
#include "game/world/ui/GoalsBar.h"

#include "game/economy/InventionsManager.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/ui/TreeGenerator.h"
#include "game/progression/ui/TreeNode.h"

namespace zt {

GoalsBar::GoalsBar(const std::vector<BigDouble>& costs, float firstNodeDistance, float spacing, Side side)
    : _costsList{0}, _firstNodeDistance(firstNodeDistance), _spacing(spacing), _sign(side == Side::Negative ? -1 : 1) {
    for (BigDouble cost : costs) {
        cost *= _sign;
        bool belongs = side == Side::Whole ? !cost.IsNaN() : cost > 0;
        // The list already holds 0, so a free node adds no step. On the negative side a cost of
        // -20 is kept as 20, and one of 20 is left out.
        if (belongs && !Contains(_costsList, cost)) _costsList.push_back(cost);
    }
    StableSortBy(_costsList, [](BigDouble cost) { return cost; });
}

GoalsBar::GoalsBar(const TreeGenerator& tree, Side side)
    : GoalsBar(CostsOf(tree), tree.FirstNodeDistance(), tree.DistanceBetweenNodeLevels(), side) {}

std::vector<BigDouble> GoalsBar::CostsOf(const TreeGenerator& tree) {
    std::vector<BigDouble> costs;
    for (const Ref<TreeNode>& node : tree.AllNodes) {
        Ref<TreeClaimeable> state =
            InventionsManager::Instance()->GetUpgradeByUUID(node->ClaimeablePrototype->UID).As<TreeClaimeable>();
        if (state) costs.push_back(state->GetCost().Amount);
    }
    return costs;
}

float GoalsBar::Fill(BigDouble balance) const {
    balance *= _sign;
    size_t reached = 0;
    while (reached < _costsList.size() && _costsList[reached] <= balance) ++reached;

    float fraction = 0;
    if (reached < _costsList.size()) {
        BigDouble previous = reached > 0 ? _costsList[reached - 1] : BigDouble();
        BigDouble share = (balance - previous) / (_costsList[reached] - previous);
        // Past the last cost there is no next step, and the fraction stays 0. A share that is not
        // finite, as from a division by 0, counts as 0 too.
        if (share.IsFinite()) fraction = share.ToFloat();
    }
    // The 0 entry counts as reached, hence the 2 below. With costs 10 and 30, a first distance of
    // 100 and a spacing of 50, a balance of 5 gives 50, 20 gives 125, and 30 or more gives 150.
    if (reached <= 1) return _firstNodeDistance * fraction;
    return _firstNodeDistance + _spacing * (static_cast<float>(reached - 2) + fraction);
}

} // namespace zt
