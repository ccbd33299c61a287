/*
 * Script commands that open a menu, check its state or report an error on purpose.
 */
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "play/Command.h"

namespace zt {
namespace {

Ref<UIMenu> MenuOf(const Line& line) {
    line.Game();
    return UIManager::Instance()->GetMenuByType(line.Enum<MenuType>(0));
}

void ExpectMenu(const Line& line) {
    bool isOpen = MenuOf(line)->IsOpen();
    // Any word but "open" expects a closed menu.
    if (isOpen != (line.Word(1) == "open")) throw Error(isOpen ? "it is open" : "it is closed");
}

// `open-menu` runs 0.6 seconds so the next line finds the menu further along; `fail` passes its
// error to Log::Exception instead of throwing it.
const CommandSet COMMANDS{
    {"open-menu MENUTYPE", [](const Line& line) { MenuOf(line)->OpenMenu(), line.Game().RunSeconds(0.6); }},
    {"expect-menu MENUTYPE open|closed", ExpectMenu},
    {"fail \"MESSAGE\"", [](const Line& line) { line.Game(), Log::Exception(Error(line.Text(0))); }},
};

} // namespace

} // namespace zt
