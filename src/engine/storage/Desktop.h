#pragma once

#include <string>
#include <vector>

// What the game hands to other programs. A headless run only records it.
namespace zt::Desktop {

void CopyToClipboard(const std::string& text);
// Opens a web or mail address in the player's own program for it; any other address is refused with a warning.
void OpenLink(const std::string& address);
// Opens a page that ships with the game, given by its absolute path, in the player's browser.
void OpenPage(const std::string& path);

// Holds off the screen saver for as long as the game runs.
void KeepScreenAwake();

// For a game that cannot run, such as one whose data folder cannot be written: a window that says why, which waits for
// the player. Needs no engine. False where there is no display to show it on.
bool ShowStartFailure(const std::string& reason);

const std::string& LastCopiedText();
// Pages as the addresses that they were opened at.
const std::vector<std::string>& OpenedLinks();

} // namespace zt::Desktop
