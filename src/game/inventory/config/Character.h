#pragma once

#include "engine/Prelude.h"
#include "game/inventory/CharacterType.h"

namespace zt {

class ICharacter;
class InventoryItemPrototype;

struct SkinSettings {
    void Describe(Fields& fields);

    std::vector<Sprite> SkinsByTier;
    Sprite DialogueSkin;
    // The outfit that selects this skin; none in a default skin.
    Ref<InventoryItemPrototype> InventoryItem;
};

// The name and looks of a scientist, a muscle or the Mayor.
class Character : public Asset {
public:
    void Describe(Fields& fields) override;

    // Both give the default skin without an outfit, and for an outfit that has no entry.
    const SkinSettings& GetSkinSettingsByEquippedItem(const InventoryItemPrototype* outfit) const;
    const SkinSettings& GetSkinWornBy(const ICharacter* wearer) const;

    std::string UID;
    zt::CharacterType CharacterType = zt::CharacterType::Muscle;
    std::string Name;
    std::string Description;
    SkinSettings DefaultSkin;
    std::vector<SkinSettings> SkinsSettings;
};

} // namespace zt
