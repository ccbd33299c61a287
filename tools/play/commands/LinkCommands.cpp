#include "engine/storage/Desktop.h"
#include "play/Command.h"

namespace zt {
namespace {

// The last link or page that the game handed to the player's browser.
void ExpectOpened(const Line& line) {
    line.Game();
    const std::vector<std::string>& links = Desktop::OpenedLinks();
    if (links.empty()) throw Error("nothing was opened");
    if (!Contains(links.back(), line.Text(0))) throw Error("the last one opened was " + links.back());
}

const CommandSet COMMANDS{
    {"expect-opened \"TEXT\"", ExpectOpened},
};

} // namespace

} // namespace zt
