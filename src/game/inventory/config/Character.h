#pragma once

#include "engine/Prelude.h"
#include "game/inventory/CharacterType.h"

namespace zt {

class ICharacter;
class InventoryItemPrototype;
class LocationAsset;

struct SkinSettings {
    void Describe(Fields& fields);

    std::vector<Sprite> SkinsByTier;
    Sprite DialogueSkin;
    // The outfit that selects this skin; none in a default skin.
    Ref<InventoryItemPrototype> InventoryItem;
    // Without an outfit, where the wearer dresses in this skin instead of the default one.
    Ref<LocationAsset> Location;
};

// The name and looks of a scientist, a muscle or the Mayor.
class Character : public Asset {
public:
    void Describe(Fields& fields) override;

    // The default skin without an outfit, and for an outfit that has no entry.
    const SkinSettings& GetSkinSettingsByEquippedItem(const InventoryItemPrototype* outfit) const;
    // The same, but the wearer's location may have a skin of its own in place of the default one.
    const SkinSettings& GetSkinWornBy(const ICharacter* wearer) const;

    std::string UID;
    zt::CharacterType CharacterType = zt::CharacterType::Muscle;
    std::string Name;
    std::string Description;
    SkinSettings DefaultSkin;
    std::vector<SkinSettings> SkinsSettings;
};

} // namespace zt
