/*
 * Gives the player items and checks the results, as script commands: the two checks throw an Error
 * that tells what was found instead, and the table at the end ties a usage text to its handler.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "play/Command.h"

namespace zt {

namespace {

void GrantItem(const Line& line) {
    line.Game();
    InventoryItem::CreateItem(Assets::Get<InventoryItemPrototype>(line.Word(0)), ToInt(line.Number(1)));
}

// Grants first, so the menu opens over an item that is already owned.
void ClaimItem(const Line& line) {
    GrantItem(line);
    RewardGrantedMenu::Instance()->Open(Assets::Get<InventoryItemPrototype>(line.Word(0)), line.Number(1), true, true);
}

void ExpectSkin(const Line& line) {
    line.Game();
    const std::string skin = line.Word(0);
    // The cast gives null for a drawable that is no sprite renderer, which passes it over. Only
    // the end of the name counts: "hat_2" fits "muscle/hat_2" but not "hat_21".
    auto shows = [&skin](Drawable* drawable) {
        auto* renderer = dynamic_cast<SpriteRenderer*>(drawable);
        return renderer && renderer->sprite.Name().ends_with(skin);
    };
    if (!AnyOf(DrawablesInOrder(), shows)) throw Error("nobody looks like that");
}

void ExpectItems(const Line& line) {
    line.Game();
    const InventoryItemPrototype* item = Assets::Get<InventoryItemPrototype>(line.Word(0));
    const InventoryItemsQueryResult owned = InventoryManager::Instance()->GetAllItems();
    const int free = static_cast<int>(owned.AvailableItems.GetOr(item).size());
    const int worn = static_cast<int>(owned.EquippedItems.GetOr(item).size());
    // Both counts must match: 2 free and 1 worn fail a line that expects 3 and 0.
    if (free != ToInt(line.Number(1)) || worn != ToInt(line.Number(2)))
        throw Error(Format("{0} are free and {1} worn", free, worn));
}

const CommandSet COMMANDS{
    {"grant-item ITEM COUNT", GrantItem},
    {"claim-item ITEM COUNT", ClaimItem},
    {"expect-skin END-OF-PICTURE-NAME", ExpectSkin},
    {"expect-items ITEM FREE WORN", ExpectItems},
};

} // namespace

} // namespace zt
