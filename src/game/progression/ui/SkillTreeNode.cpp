/*
 * Ties a skill tree node to its ability: selectable once its parents are unlocked, and claimed
 * through InventionsManager when TreeNode::OnUpgrade asks.
 */
#include "game/progression/ui/SkillTreeNode.h"

#include "game/economy/InventionsManager.h"
#include "game/progression/Ability.h"

namespace zt {

Ref<Ability> SkillTreeNode::GetAbility() const { return TreeClaimeable.As<Ability>(); }

bool SkillTreeNode::IsNodeInteractable() const { return TreeClaimeable->AreParentsUnlocked(); }

void SkillTreeNode::ClaimNode() { InventionsManager::Instance()->ClaimUpgrade(TreeClaimeable.Get()); }

} // namespace zt
