/*
 * Picks the skin that a character shows. A worn outfit with an entry of its own comes first, then
 * a skin tied to the wearer's current location, then the default. The result is a reference into
 * the character asset, so it lasts no longer than the asset and its list of skins.
 */
#include "game/inventory/config/Character.h"

#include "game/economy/config/LocationAsset.h"
#include "game/inventory/ICharacter.h"
#include "game/inventory/InventoryManager.h"

namespace zt {

void SkinSettings::Describe(Fields& fields) { FIELDS(SkinsByTier, DialogueSkin, InventoryItem, Location); }

void Character::Describe(Fields& fields) { FIELDS(UID, CharacterType, Name, Description, DefaultSkin, SkinsSettings); }

const SkinSettings& Character::GetSkinSettingsByEquippedItem(const InventoryItemPrototype* outfit) const {
    const SkinSettings* skin = FindIf(SkinsSettings, [outfit](const SkinSettings& entry) {
        return outfit && entry.InventoryItem && entry.InventoryItem->UID == outfit->UID;
    });
    return skin ? *skin : DefaultSkin;
}

const SkinSettings& Character::GetSkinWornBy(const ICharacter* wearer) const {
    auto outfit = InventoryManager::Instance()->GetEquippedItem(InventoryItemType::Outfit, wearer);
    const SkinSettings& skin = GetSkinSettingsByEquippedItem(outfit ? outfit->Prototype : nullptr);
    // The address tells whether the outfit had an entry. One without an entry goes on to the
    // location's skin, just as no outfit does.
    if (&skin != &DefaultSkin) return skin;
    const SkinSettings* local =
        FindIf(SkinsSettings, [location = wearer->CurrentLocationID()](const SkinSettings& entry) {
            return !entry.InventoryItem && entry.Location && entry.Location->ID == location;
        });
    return local ? *local : DefaultSkin;
}

} // namespace zt
