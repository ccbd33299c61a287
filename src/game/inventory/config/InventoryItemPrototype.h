#pragma once

#include "engine/Prelude.h"
#include "game/economy/Boost.h"
#include "game/economy/ZTResourceTypes.h"
#include "game/inventory/CharacterType.h"
#include "game/inventory/InventoryItemType.h"

namespace zt {

class Character;
class LocationAsset;
class PremiumUnlockableAsset;

// What a slot needs to know of an item's definition.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;

    std::string UID;
    std::string Name;
    Sprite Icon;
    std::vector<CharacterType> SupportedCharacterTypes;
    // Empty for everywhere, and for everybody.
    std::vector<Ref<LocationAsset>> ExclusiveToLocations;
    std::vector<Ref<Character>> ExclusiveToCharacters;
    InventoryItemType ItemType = InventoryItemType::Outfit;
    std::vector<Boost> Boosts;
};

struct PremiumUnlockableAssetAmountPair {
    void Describe(Fields& fields);

    Ref<PremiumUnlockableAsset> Asset;
    int Amount = 0;
};

// The definition of one kind of item.
class InventoryItemPrototype : public Asset, public IInventoryItem {
public:
    void Describe(Fields& fields) override;

    bool Supports(CharacterType type) const { return Contains(SupportedCharacterTypes, type); }

    InventoryItemTier ItemTier = InventoryItemTier::Common;
    std::vector<Ref<ZTTag>> Tags;
    // So many of the item are granted when the unlockable opens.
    std::vector<PremiumUnlockableAssetAmountPair> UnlockingAssetsAndAmounts;
};

// An item on offer, with its price.
struct InventoryItemClaimData {
    InventoryItemClaimData(Ref<InventoryItemPrototype> itemPrototype, ZTResourceTypes costType, BigDouble costAmount)
        : ItemPrototype(itemPrototype), CostType(costType), CostAmount(costAmount) {}

    Ref<InventoryItemPrototype> ItemPrototype;
    ZTResourceTypes CostType;
    BigDouble CostAmount;
};

} // namespace zt
