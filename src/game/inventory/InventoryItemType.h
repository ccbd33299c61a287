#pragma once

#include "base/Enum.h"

namespace zt {

// The slot that an item is worn in.
ZT_ENUM(InventoryItemType, Outfit, Accessory);

ZT_ENUM(InventoryItemTier, Common, Rare, Epic, Legendary);

} // namespace zt
