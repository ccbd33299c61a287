#pragma once

#include <string>

struct SDL_Window;

// The program's own picture, on its window and in the sizes that desktops show.
namespace zt::WindowIcon {

// The icon among the game's assets.
inline constexpr char ASSET[] = "art/ui/app_icon.svg";

// Shows the icon on the window's title bar and in the task switcher. A missing icon is logged, not fatal.
void Show(SDL_Window* window);
// Draws the SVG at size x size and writes it as a PNG; throws if either cannot be done.
void WritePng(const std::string& svgPath, int size, const std::string& pngPath);

} // namespace zt::WindowIcon
