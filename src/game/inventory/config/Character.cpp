#include "game/inventory/config/Character.h"

#include "game/inventory/InventoryManager.h"

namespace zt {

void SkinSettings::Describe(Fields& fields) { FIELDS(SkinsByTier, DialogueSkin, InventoryItem); }

void Character::Describe(Fields& fields) { FIELDS(UID, CharacterType, Name, Description, DefaultSkin, SkinsSettings); }

const SkinSettings& Character::GetSkinSettingsByEquippedItem(const InventoryItemPrototype* outfit) const {
    const SkinSettings* skin = FindIf(SkinsSettings, [outfit](const SkinSettings& entry) {
        return outfit && entry.InventoryItem && entry.InventoryItem->UID == outfit->UID;
    });
    return skin ? *skin : DefaultSkin;
}

const SkinSettings& Character::GetSkinWornBy(const ICharacter* wearer) const {
    auto outfit = InventoryManager::Instance()->GetEquippedItem(InventoryItemType::Outfit, wearer);
    return GetSkinSettingsByEquippedItem(outfit ? outfit->Prototype : nullptr);
}

} // namespace zt
