#pragma once

#include "engine/Prelude.h"

namespace zt {

struct InventoryItemSavedProperties {
    void Describe(Fields& fields);

    std::string PrototypeUID;
    std::string InstanceGUID;
    // None or empty while it is not worn.
    std::optional<std::string> AssignedCharacterID;
};

struct InventoryManagerSavedProperties {
    void Describe(Fields& fields);

    // By instance GUID.
    OrderedMap<std::string, std::shared_ptr<InventoryItemSavedProperties>> InventoryItems;
};

} // namespace zt
