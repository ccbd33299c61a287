/*
 * Draws the link from a parent node to its children and lights it by their claims. DefineConnector
 * sets the shape and gives a first look; after Start, FollowChildren waits for the active location
 * and then refreshes the look on each child's upgrade. SetSprite applies the look, using the type
 * that CurrentSpriteType works out.
 */
#include "game/progression/ui/TreeNodeConnector.h"

#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

namespace {

// Slanted lines leave from this far above the parent's position.
constexpr float SLANTED_START_OFFSET = 72;

bool IsNodeClaimed(const TreeClaimeablePrototype* node) {
    return InventionsManager::Instance()->IsTreeClaimeableClaimed(node->UID);
}

} // namespace

void TreeNodeConnector::Describe(Fields& fields) { FIELDS(LineRenderer, PivotImage); }

void TreeNodeConnector::DefineConnector(TreeNodeConnectorType type, TreeNodeConnectorUISettings* settings,
                                        bool isStraight, Vec2 sourcePosition, TreeClaimeablePrototype* parent,
                                        Nodes children, Vec2 childPosition) {
    // Only the first child is used to shape a line.
    if (type == TreeNodeConnectorType::Line && children.size() > 1) throw Error("Line Cannot have more than 1 child");
    _connectorType = type;
    _connectorSettings = settings;
    _parentClaimeable = parent;
    _childClaimeables = std::move(children);

    // For a parent at (0, 45) and a child at (100, 135) the corner is (0, 135): the line goes up
    // first, then across. A pivot sits on that corner.
    Vec2 corner{sourcePosition.x, childPosition.y};
    if (type == TreeNodeConnectorType::Pivot) {
        if (!isStraight) throw Error("Non-straight connectors are not supported");
        PivotImage->GetObject().SetAnchoredPosition(corner);
    } else if (type != TreeNodeConnectorType::Line) {
        throw Error("ConnectorType not supported");
    } else if (!isStraight) {
        LineRenderer->SetPoints({sourcePosition + Vec2{0, SLANTED_START_OFFSET}, childPosition});
    } else if (parent->Position != At(_childClaimeables, 0)->Position) {
        // The parameter was moved from above, so the field is read here.
        LineRenderer->SetPoints({sourcePosition, corner, childPosition});
    } else {
        LineRenderer->SetPoints({sourcePosition, childPosition});
    }
    SetSprite();
}

void TreeNodeConnector::Start() { StartRoutine(FollowChildren()); }

Task<> TreeNodeConnector::FollowChildren() {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    for (const Ref<TreeClaimeablePrototype>& child : _childClaimeables)
        InventionsManager::Instance()->SubscribeToUpgrade(child->UID, this, &TreeNodeConnector::SetSprite);
    // Claims may have changed during the wait.
    SetSprite();
}

void TreeNodeConnector::SetSprite() {
    TreeNodeConnectorUISpriteType type = CurrentSpriteType();
    const auto* look = _connectorSettings ? _connectorSettings->GetSpriteByConnectorType(type) : nullptr;
    // Without settings for this type, the look stays as it was.
    if (!look) return;
    if (_connectorType == TreeNodeConnectorType::Pivot) return PivotImage->SetSprite(look->Sprite);
    LineRenderer->SetColor(look->Color);
    // Lines from one parent share their first stretch, where a lit one must not be hidden.
    if (type == TreeNodeConnectorUISpriteType::ActiveConnectorSrptie) GetObject().SetAsLastSibling();
}

TreeNodeConnectorUISpriteType TreeNodeConnector::CurrentSpriteType() const {
    using enum TreeNodeConnectorUISpriteType;
    bool parentClaimed = IsNodeClaimed(_parentClaimeable);
    bool childClaimed = AnyOf(_childClaimeables, IsNodeClaimed);
    if (_connectorType == TreeNodeConnectorType::Line)
        return parentClaimed && childClaimed ? ActiveConnectorSrptie : InactiveConnectorSprite;
    bool exclusive = _parentClaimeable->SingleChildSelection;
    // An exclusive pivot needs a claimed child as well as its parent; an inclusive one is lit by
    // the parent alone. With the parent claimed and no child yet, the first shows
    // ExclusivePivotSprite and the second ActivePivotSprite.
    if (parentClaimed && (!exclusive || childClaimed)) return ActivePivotSprite;
    return exclusive ? ExclusivePivotSprite : InclusivePivotSprite;
}

} // namespace zt
