#pragma once

#include <string>
#include <vector>

// What the game hands to other programs. A headless run only records it.
namespace zt::Desktop {

void CopyToClipboard(const std::string& text);
// Opens a web or mail address in the player's own program for it; any other address is refused with a warning.
void OpenLink(const std::string& address);

// Holds off the screen saver for as long as the game runs.
void KeepScreenAwake();

const std::string& LastCopiedText();
const std::vector<std::string>& OpenedLinks();

} // namespace zt::Desktop
