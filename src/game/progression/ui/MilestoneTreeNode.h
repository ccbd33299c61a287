#pragma once

#include "game/progression/ui/TreeNode.h"

namespace zt {

// The view of a reward-tree node. A tap claims it once its threshold is reached; nothing is spent.
class MilestoneTreeNode : public TreeNode {
public:
    void Describe(Fields& fields) override;

    void Bind(TreeClaimeablePrototype* prototype, const TreeNodeUISettings* settings) override;
    bool IsNodeInteractable() const override;

private:
    void Start() override;
    void ClaimNode() override;
    bool IsThresholdReached() const;
    void SetAmountLabel();
    void OnInfoClick();

    // All optional.
    Ref<Graphic> _background;
    Ref<Graphic> _internalBackground;
    Ref<Graphic> _iconBorder;
    Ref<Graphic> _iconBackground;
    Ref<Graphic> _connector;
    Ref<Label> _textLabel;
    Ref<Button> _infoButton;
};

} // namespace zt
