#pragma once

#include "engine/Prelude.h"
#include "game/progression/AbilityTreeCategory.h"

namespace zt {

class TreeClaimeablePrototype;

// One tree: everything that can be reached from its roots.
class TreeScheme : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string Name;
    AbilityTreeCategory Category = AbilityTreeCategory::Science;
    std::vector<Ref<TreeClaimeablePrototype>> RootNodes;
};

ZT_ENUM(TreeNodeUISpriteType, Background, Icon);

// The look of the nodes in one column of a tree.
class TreeNodeUISettings : public Asset {
public:
    struct Entry {
        void Describe(Fields& fields);

        TreeNodeUISpriteType SpriteType = TreeNodeUISpriteType::Background;
        zt::Sprite Sprite;
    };

    void Describe(Fields& fields) override;

    std::vector<Entry> SpriteTypesToSpritesList;
};

// Also tints the five parts of a reward-tree node.
class ManhattanTreeNodeUISettings : public TreeNodeUISettings {
public:
    void Describe(Fields& fields) override;

    Color Background;
    Color InternalBackground;
    Color IconBorder;
    Color IconBackground;
    Color Connector;
};

ZT_ENUM(TreeNodeConnectorUISpriteType, InactiveConnectorSprite, ActiveConnectorSrptie, ExclusivePivotSprite,
        InclusivePivotSprite, ActivePivotSprite);

class TreeNodeConnectorUISettings : public Asset {
public:
    // A pivot shows the sprite; a line is drawn in the colour.
    struct Entry {
        void Describe(Fields& fields);

        TreeNodeConnectorUISpriteType SpriteType = TreeNodeConnectorUISpriteType::InactiveConnectorSprite;
        zt::Sprite Sprite;
        zt::Color Color;
    };

    void Describe(Fields& fields) override;

    // The first of that type, or none.
    const Entry* GetSpriteByConnectorType(TreeNodeConnectorUISpriteType type) const;

    std::vector<Entry> SpriteTypesToSprite;
};

} // namespace zt
