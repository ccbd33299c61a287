/*
 * Names the fields of a tree and of the settings that style its nodes and connectors, and looks up
 * a connector's style by type.
 */
#include "game/progression/config/TreeScheme.h"

#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void TreeScheme::Describe(Fields& fields) { FIELDS(Name, Category, RootNodes); }

void TreeNodeUISettings::Entry::Describe(Fields& fields) { FIELDS(SpriteType, Sprite); }

void TreeNodeUISettings::Describe(Fields& fields) { FIELDS(SpriteTypesToSpritesList); }

void ManhattanTreeNodeUISettings::Describe(Fields& fields) {
    // The base fields are described as well, or the sprite list would be missing from this asset's
    // fields.
    TreeNodeUISettings::Describe(fields);
    FIELDS(Background, InternalBackground, IconBorder, IconBackground, Connector);
}

void TreeNodeConnectorUISettings::Entry::Describe(Fields& fields) { FIELDS(SpriteType, Sprite, Color); }

void TreeNodeConnectorUISettings::Describe(Fields& fields) { FIELDS(SpriteTypesToSprite); }

// The pointer leads into SpriteTypesToSprite, so it holds only as long as that list is not
// changed. Callers must be ready for null.
const TreeNodeConnectorUISettings::Entry* TreeNodeConnectorUISettings::GetSpriteByConnectorType(
    TreeNodeConnectorUISpriteType type) const {
    return FindIf(SpriteTypesToSprite, [type](const Entry& entry) { return entry.SpriteType == type; });
}

} // namespace zt
