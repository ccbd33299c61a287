#pragma once

#include "engine/Prelude.h"
#include "game/progression/config/TreeScheme.h"

namespace zt {

ZT_ENUM(TreeNodeConnectorType, Line, Pivot);

// The line from a node to one child, or the pivot where its lines part. It lights up as they are claimed.
class TreeNodeConnector : public Component {
public:
    using Nodes = std::vector<Ref<TreeClaimeablePrototype>>;

    void Describe(Fields& fields) override;

    // The positions are measured from this object's pivot.
    void DefineConnector(TreeNodeConnectorType type, TreeNodeConnectorUISettings* settings, bool isStraight,
                         Vec2 sourcePosition, TreeClaimeablePrototype* parent, Nodes children, Vec2 childPosition);

    Ref<Polyline> LineRenderer;
    Ref<Image> PivotImage;

private:
    void Start() override;
    Task<> FollowChildren();
    void SetSprite();
    TreeNodeConnectorUISpriteType CurrentSpriteType() const;

    Ref<TreeNodeConnectorUISettings> _connectorSettings;
    TreeNodeConnectorType _connectorType = TreeNodeConnectorType::Line;
    Ref<TreeClaimeablePrototype> _parentClaimeable;
    Nodes _childClaimeables;
};

} // namespace zt
