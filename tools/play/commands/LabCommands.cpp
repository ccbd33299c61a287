#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/inventory/InventoryManager.h"
#include "play/Command.h"

namespace zt {

namespace {

void GrantItem(const Line& line) {
    line.Game();
    InventoryItem::CreateItem(Assets::Get<InventoryItemPrototype>(line.Word(0)), ToInt(line.Number(1)));
}

void ExpectItems(const Line& line) {
    line.Game();
    const InventoryItemPrototype* item = Assets::Get<InventoryItemPrototype>(line.Word(0));
    const InventoryItemsQueryResult owned = InventoryManager::Instance()->GetAllItems();
    const int free = static_cast<int>(owned.AvailableItems.GetOr(item).size());
    const int worn = static_cast<int>(owned.EquippedItems.GetOr(item).size());
    if (free != ToInt(line.Number(1)) || worn != ToInt(line.Number(2)))
        throw Error(Format("{0} are free and {1} worn", free, worn));
}

void Unlock(const Line& line) {
    line.Game();
    Observable<bool>* flag = GameManager::Instance()->GameFeatures->FindFlag(line.Word(0));
    if (!flag) throw Error("no feature has that name");
    flag->Set(true);
}

const CommandSet COMMANDS{
    {"unlock FEATURE", Unlock},
    {"grant-item ITEM COUNT", GrantItem},
    {"expect-items ITEM FREE WORN", ExpectItems},
};

} // namespace

} // namespace zt
