#pragma once

#include "engine/Prelude.h"
#include "game/progression/config/TreeClaimeablePrototype.h"
#include "game/progression/config/TreeScheme.h"

namespace zt {

class TreeNode;

// One column of a tree: how far it is from the middle, and how its nodes look.
struct NodeColumnSettings {
    void Describe(Fields& fields);

    NodePosition Position = NodePosition::Center;
    float ColumnPosition = 0;
    Ref<TreeNodeUISettings> NodeUISettings;
};

// The look of the connectors that lead to nodes with that tag. An entry without a tag serves every node.
struct ConnectorSettingsByTag {
    void Describe(Fields& fields);

    Ref<ZTTag> Tag;
    Ref<TreeNodeConnectorUISettings> ConnectorUISettings;
};

// Lays up to three trees out when it wakes, each in its own container: a node's depth gives its distance from the
// start, and its Position its column. Trees grow upwards or to the right; a two-sided one grows from the middle, with
// the nodes of negative cost the other way.
class TreeGenerator : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> GetTreeTransformByCategory(AbilityTreeCategory category) const;
    Ref<TreeNode> GetRootTreeNodeByCategory(AbilityTreeCategory category) const;
    // Along the tree, in interface units.
    float GetTreeHeightByCategory(AbilityTreeCategory category) const { return _trees.at(category).pixelHeight; }
    // None for a node of no tree here.
    Ref<TreeNode> GetNodeByUID(const std::string& uid) const;
    std::vector<Ref<GameObject>> TreeCategoryTransforms() const;

    bool IsVertical() const { return _isVerticalTree; }
    bool IsTwoSided() const { return _isTwoSidedTree; }
    float DistanceBetweenNodeLevels() const { return _distanceBetweenNodeLevels; }
    // Of the first node, from the start of the tree.
    float FirstNodeDistance() const { return _firstNodeDistance; }

    std::vector<Ref<TreeNode>> AllNodes;

private:
    struct Tree {
        Ref<GameObject> container;
        Ref<TreeNode> root;
        float pixelHeight = 0;
    };

    void Awake() override;
    void Generate(AbilityTreeCategory category, const TreeScheme* scheme, GameObject* container);
    Ref<GameObject> CreateLayer(const char* name, GameObject* container) const;
    void CreateNode(TreeClaimeablePrototype* prototype, int depth, GameObject* layer);
    void Connect(TreeNode& parent, GameObject* lines, GameObject* pivots);
    Ref<TreeNodeConnectorUISettings> ConnectorSettingsFor(const TreeClaimeablePrototype& child) const;

    Ref<TreeScheme> ScienceTreeScheme;
    Ref<GameObject> ScienceTreeTransform;
    Ref<TreeScheme> PowerTreeScheme;
    Ref<GameObject> PowerTreeTransform;
    Ref<TreeScheme> CityTreeScheme;
    Ref<GameObject> CityTreeTransform;
    Prefab _treeNodePrefab;
    // Without these, nodes are not joined.
    Prefab _connectorPrefab;
    Prefab _connectorPivotPrefab;
    bool _isStraightConnectors = true;
    float _firstNodeDistance = 45;
    float _distanceBetweenNodeLevels = 90;
    // The room after the last node.
    float _endMargin = 90;
    bool _isVerticalTree = true;
    bool _growsDownwards = false;
    bool _isTwoSidedTree = false;
    std::vector<NodeColumnSettings> NodeUISettingsByPosition;
    std::vector<ConnectorSettingsByTag> NodeConnectorUISettingsByTag;

    OrderedMap<AbilityTreeCategory, Tree> _trees;
};

class SkillTreeGenerator : public TreeGenerator {};
class MilestoneTreeGenerator : public TreeGenerator {};

} // namespace zt
