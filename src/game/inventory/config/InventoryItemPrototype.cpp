/*
 * Names the fields of an item's definition and of its unlockable pairs. Those inherited from
 * IInventoryItem are listed here too, as that base has no Describe of its own.
 */
#include "game/inventory/config/InventoryItemPrototype.h"

#include "game/core/ZTTag.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/config/Character.h"
#include "game/shop/config/PremiumUnlockableAsset.h"

namespace zt {

void PremiumUnlockableAssetAmountPair::Describe(Fields& fields) { FIELDS(Asset, Amount); }

void InventoryItemPrototype::Describe(Fields& fields) {
    FIELDS(UID, Name, ItemType, ItemTier, SupportedCharacterTypes, ExclusiveToCharacters, Icon, Boosts,
           ExclusiveToLocations, Tags, UnlockingAssetsAndAmounts);
}

} // namespace zt
