/*
 * Rasterises an SVG file through SDL_image and either sets it as a window's icon or saves it as a
 * PNG. Both ways go through Draw, which throws an IO error on failure: Show catches and logs it,
 * while WritePng lets it reach the caller.
 */
#include "engine/render/WindowIcon.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "base/Error.h"
#include "engine/Log.h"
#include "engine/assets/Assets.h"

namespace zt {
namespace {

// Window managers scale the icon down for the title bar and up for the task switcher.
constexpr int WINDOW_ICON_SIZE = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Draw(const std::string& svgPath, int size) {
    SDL_RWops* file = SDL_RWFromFile(svgPath.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not the picture loaded.
    if (file) SDL_RWclose(file);
    if (!surface) throw Error(ErrorKind::IO, fmt::format("Could not draw {}: {}", svgPath, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

} // namespace

void WindowIcon::Show(SDL_Window* window) {
    try {
        Surface icon = Draw(Assets::FilePath(ASSET), WINDOW_ICON_SIZE);
        // SDL makes its own copy of the icon, so the surface can go when this block ends.
        SDL_SetWindowIcon(window, icon.get());
    } catch (const Error& error) {
        Log::HandledException(error);
    }
}

void WindowIcon::WritePng(const std::string& svgPath, int size, const std::string& pngPath) {
    Surface icon = Draw(svgPath, size);
    if (IMG_SavePNG(icon.get(), pngPath.c_str()) != 0) {
        throw Error(ErrorKind::IO, fmt::format("Could not write {}: {}", pngPath, SDL_GetError()));
    }
}

} // namespace zt
