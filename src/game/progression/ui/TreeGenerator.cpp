/*
 * Builds the trees of nodes from their schemes. For each scheme, Generate first measures the depth
 * of the nodes reached from the roots, then creates their views, then links parents to children
 * and draws the connectors, and last sizes the container and files it under its category. Later
 * lookups by category read _trees, and lookups by UID search AllNodes, which the trees share.
 */
#include "game/progression/ui/TreeGenerator.h"

#include "game/core/ZTTag.h"
#include "game/progression/ui/TreeNode.h"
#include "game/progression/ui/TreeNodeConnector.h"

namespace zt {

namespace {

using Depths = OrderedMap<TreeClaimeablePrototype*, int>;

// A node with several parents stands beyond the deepest of them.
void MeasureDepths(TreeClaimeablePrototype* node, int depth, Depths& depths) {
    // Each ancestor on a path without repeats is already in the map, so a depth above the map's
    // size proves a cycle. With A and B as each other's children, A gets 0, B 1, A 2, and B at 3
    // exceeds the 2 entries.
    if (depth > std::ssize(depths))
        throw Error(ErrorKind::Content, Format("Tree node {0} is its own ancestor", node->AssetId()));
    // A node already this deep has passed its depth on to its descendants; one reached by a longer
    // path is measured again with them. If A leads to D and also to B, which leads to D, D goes
    // from 1 to 2.
    if (depths.GetOr(node, -1) >= depth) return;
    depths[node] = depth;
    for (const NodeConnection& child : node->ChildrenConnections) MeasureDepths(&*child.ConnectedTo, depth + 1, depths);
}

} // namespace

void NodeColumnSettings::Describe(Fields& fields) { FIELDS(Position, ColumnPosition, NodeUISettings); }

void ConnectorSettingsByTag::Describe(Fields& fields) { FIELDS(Tag, ConnectorUISettings); }

void TreeGenerator::Describe(Fields& fields) {
    FIELDS(ScienceTreeScheme, ScienceTreeTransform, PowerTreeScheme, PowerTreeTransform, CityTreeScheme,
           CityTreeTransform);
    FIELDS(_treeNodePrefab, _connectorPrefab, _connectorPivotPrefab, _isStraightConnectors);
    FIELDS(_firstNodeDistance, _distanceBetweenNodeLevels, _endMargin, _isVerticalTree, _growsDownwards,
           _isTwoSidedTree);
    FIELDS(NodeUISettingsByPosition, NodeConnectorUISettingsByTag);
}

void TreeGenerator::Awake() {
    Generate(AbilityTreeCategory::Science, ScienceTreeScheme, ScienceTreeTransform);
    Generate(AbilityTreeCategory::Power, PowerTreeScheme, PowerTreeTransform);
    Generate(AbilityTreeCategory::City, CityTreeScheme, CityTreeTransform);
}

void TreeGenerator::Generate(AbilityTreeCategory category, const TreeScheme* scheme, GameObject* container) {
    if (!scheme) return;
    Depths depths;
    for (TreeClaimeablePrototype* root : scheme->RootNodes) MeasureDepths(root, 0, depths);

    // Later siblings are drawn over earlier ones, so nodes cover pivots and pivots cover lines.
    Ref<GameObject> lines = CreateLayer("Lines", container);
    Ref<GameObject> pivots = CreateLayer("Pivots", container);
    Ref<GameObject> nodes = CreateLayer("Nodes", container);
    int deepest = 0;
    for (const auto& [prototype, depth] : depths) {
        CreateNode(prototype, depth, nodes);
        deepest = std::max(deepest, depth);
    }
    // Connect finds children by UID, so the views of this tree have to exist by now.
    for (const auto& [prototype, depth] : depths) Connect(*GetNodeByUID(prototype->UID), lines, pivots);

    // With the default distances and a deepest node at 3, this is 45 + 270 + 90 = 405, or 810 for
    // a two-sided tree, whose start is in the middle.
    float length = _firstNodeDistance + _distanceBetweenNodeLevels * static_cast<float>(deepest) + _endMargin;
    if (_isTwoSidedTree) length *= 2;
    _isVerticalTree ? container->SetHeight(length) : container->SetWidth(length);
    _trees[category] = {container, GetNodeByUID(At(scheme->RootNodes, 0)->UID), length};
}

// A point at the start of the tree, from which its children are placed.
Ref<GameObject> TreeGenerator::CreateLayer(const char* name, GameObject* container) const {
    // 0 is the bottom or left edge and 1 the opposite one.
    float start = _isTwoSidedTree ? 0.5f : _growsDownwards ? 1.f : 0.f;
    Vec2 anchor = _isVerticalTree ? Vec2{0.5f, start} : Vec2{start, 0.5f};
    Ref<GameObject> layer = GameObject::Create(name, container);
    layer->SetAnchors(anchor, anchor);
    return layer;
}

void TreeGenerator::CreateNode(TreeClaimeablePrototype* prototype, int depth, GameObject* layer) {
    const NodeColumnSettings* column = FindIf(NodeUISettingsByPosition, [&](const NodeColumnSettings& entry) {
        return entry.Position == prototype->Position;
    });
    if (!column)
        throw Error(ErrorKind::Content, Format("Tree node {0} is in a column without settings", prototype->AssetId()));

    float along = _firstNodeDistance + _distanceBetweenNodeLevels * static_cast<float>(depth);
    // At the default distances, depth 2 stands 45 + 180 = 225 from the start, or at -225 when the
    // direction is turned.
    if (_growsDownwards || (_isTwoSidedTree && prototype->GetCost(-1).Amount < 0)) along = -along;

    Ref<TreeNode> node = _treeNodePrefab.Instantiate<TreeNode>(layer);
    node->GetObject().SetAnchoredPosition(_isVerticalTree ? Vec2{column->ColumnPosition, along}
                                                          : Vec2{along, column->ColumnPosition});
    // The prototype's own look wins over its column's.
    node->Bind(prototype, prototype->OverrideUISettings ? prototype->OverrideUISettings : column->NodeUISettings);
    AllNodes.push_back(node);
}

// Fills the links in both directions as well as drawing; TreeNode::Start subscribes through them,
// so this has to come first.
void TreeGenerator::Connect(TreeNode& parent, GameObject* lines, GameObject* pivots) {
    auto define = [&](TreeNodeConnectorType type, const Prefab& prefab, GameObject* layer, const TreeNode& child,
                      TreeNodeConnector::Nodes children) {
        if (!prefab) return;
        prefab.Instantiate<TreeNodeConnector>(layer)->DefineConnector(
            type, ConnectorSettingsFor(*child.ClaimeablePrototype), _isStraightConnectors,
            parent.GetObject().AnchoredPosition(), parent.ClaimeablePrototype, std::move(children),
            child.GetObject().AnchoredPosition());
    };

    TreeNodeConnector::Nodes children;
    for (const NodeConnection& connection : parent.ClaimeablePrototype->ChildrenConnections) {
        Ref<TreeNode> child = GetNodeByUID(connection.ConnectedTo->UID);
        parent.ChildNodes.push_back(child);
        child->ParentNodes.push_back(&parent);
        children.push_back(connection.ConnectedTo);
        define(TreeNodeConnectorType::Line, _connectorPrefab, lines, *child, {connection.ConnectedTo});
    }
    // The pivot takes its level from the first child.
    if (children.size() > 1 && _isStraightConnectors)
        define(TreeNodeConnectorType::Pivot, _connectorPivotPrefab, pivots, *parent.ChildNodes.front(), children);
}

Ref<TreeNodeConnectorUISettings> TreeGenerator::ConnectorSettingsFor(const TreeClaimeablePrototype& child) const {
    // The first match wins, so an entry without a tag hides those listed after it. With no match
    // the connector keeps the look of its prefab.
    const auto* entry = FindIf(NodeConnectorUISettingsByTag, [&](const ConnectorSettingsByTag& settings) {
        return !settings.Tag || Contains(child.Tags, settings.Tag);
    });
    return entry ? entry->ConnectorUISettings : nullptr;
}

Ref<GameObject> TreeGenerator::GetTreeTransformByCategory(AbilityTreeCategory category) const {
    return _trees.GetOr(category, {}).container;
}

Ref<TreeNode> TreeGenerator::GetRootTreeNodeByCategory(AbilityTreeCategory category) const {
    return _trees.GetOr(category, {}).root;
}

Ref<TreeNode> TreeGenerator::GetNodeByUID(const std::string& uid) const {
    // The search covers all the trees; if two nodes had the same UID, the one created first would
    // be returned.
    const auto* node = FindIf(AllNodes, [&](const TreeNode* view) { return view->ClaimeablePrototype->UID == uid; });
    return node ? *node : nullptr;
}

std::vector<Ref<GameObject>> TreeGenerator::TreeCategoryTransforms() const {
    std::vector<Ref<GameObject>> containers;
    for (const auto& [category, tree] : _trees) containers.push_back(tree.container);
    return containers;
}

} // namespace zt
