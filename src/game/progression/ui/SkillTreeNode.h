#pragma once

#include "game/progression/ui/TreeNode.h"

namespace zt {

class Ability;

// It can be selected once its parents are claimed; the tree menu's button tests the rest.
class SkillTreeNode : public TreeNode {
public:
    Ref<Ability> GetAbility() const;
    void OnSelect() { NodeSelected.Raise(this); }
    bool IsNodeInteractable() const override;

    static inline Event<SkillTreeNode*> NodeSelected;

private:
    void ClaimNode() override;
};

} // namespace zt
