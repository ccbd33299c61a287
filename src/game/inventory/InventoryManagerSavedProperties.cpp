/*
 * Names the fields that make up the inventory's saved record and the record of each item.
 */
#include "game/inventory/InventoryManagerSavedProperties.h"

namespace zt {

void InventoryItemSavedProperties::Describe(Fields& fields) { FIELDS(PrototypeUID, InstanceGUID, AssignedCharacterID); }

void InventoryManagerSavedProperties::Describe(Fields& fields) { FIELDS(InventoryItems); }

} // namespace zt
