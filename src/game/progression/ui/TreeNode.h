#pragma once

#include "engine/Prelude.h"
#include "game/progression/config/TreeScheme.h"

namespace zt {

class TreeClaimeable;

struct TreeNodeSpriteTypesToImages {
    void Describe(Fields& fields);

    TreeNodeUISpriteType SpriteType = TreeNodeUISpriteType::Background;
    Ref<zt::Image> Image;
};

// The view of one tree node.
class TreeNode : public Component {
public:
    void Describe(Fields& fields) override;

    // For the generator, before the view starts. The settings may be none.
    virtual void Bind(TreeClaimeablePrototype* prototype, const TreeNodeUISettings* settings);

    void Select() { _toggle->SetIsOn(true); }
    void Deselect() { _toggle->SetIsOn(false); }
    // Claims the node. The caller has paid for an ability.
    void OnUpgrade();
    void UpdateState();
    // None for a role that the view does not have.
    Ref<Image> GetImageBySpriteType(TreeNodeUISpriteType type) const;
    virtual bool IsNodeInteractable() const = 0;

    Ref<TreeClaimeablePrototype> ClaimeablePrototype;
    Ref<zt::TreeClaimeable> TreeClaimeable;
    std::vector<Ref<TreeNode>> ParentNodes;
    std::vector<Ref<TreeNode>> ChildNodes;
    Event<TreeNode*> OnUpgraded;

protected:
    void Start() override;
    virtual void ClaimNode() = 0;

private:
    Task<> UpdateOnceLocationIsActive();
    bool IsMarkedAsNew() const;

    std::vector<TreeNodeSpriteTypesToImages> _spriteTypesToImages;
    Ref<Image> _icon;
    Ref<Label> _costLabel;
    Ref<Button> _button;
    Ref<Toggle> _toggle;
    // All four are optional.
    Ref<Label> _nameLabel;
    Ref<Label> _levelLabel;
    Ref<GameObject> _newIndicator;
    Ref<GameObject> _claimedIndicator;
};

} // namespace zt
