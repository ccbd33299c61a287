/*
 * Passes text, links and pages to SDL and notes them in a HandedOver record that PerRun supplies.
 * The note is made before the headless check, so LastCopiedText and OpenedLinks answer alike with
 * and without a desktop. When SDL refuses, a warning is logged and the game goes on.
 */
#include "engine/storage/Desktop.h"

#include <cctype>
#include <filesystem>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace zt {
namespace {

struct HandedOver {
    std::string copiedText;
    std::vector<std::string> links;
};

} // namespace

void Desktop::CopyToClipboard(const std::string& text) {
    PerRun<HandedOver>().copiedText = text;
    if (!Application::IsHeadless() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(fmt::format("Could not copy to the clipboard: {}", SDL_GetError()));
    }
}

void Desktop::OpenLink(const std::string& address) {
    // The system's opener would take anything else for a local file or an option.
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        return Log::Warning(fmt::format("\"{}\" is not a link", address));
    }
    // Noted after the check, so a refused address does not appear in OpenedLinks, while one that
    // SDL fails to open does.
    PerRun<HandedOver>().links.push_back(address);
    if (!Application::IsHeadless() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(fmt::format("Could not open {}: {}", address, SDL_GetError()));
    }
}

void Desktop::OpenPage(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::path(path).is_absolute() || !std::filesystem::is_regular_file(path, error)) {
        return Log::Warning(fmt::format("\"{}\" is not a page of the game", path));
    }
    std::string address = "file://";
    // Only what a path may hold unescaped in an address goes as it is.
    for (unsigned char c : path) {
        // The bytes are unsigned because isalnum is undefined for negative values.
        bool plain = std::isalnum(c) || std::string_view("/-_.~").find(static_cast<char>(c)) != std::string_view::npos;
        // A space becomes %20, and a percent sign %25, so that the browser does not take it for an
        // escape.
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    PerRun<HandedOver>().links.push_back(address);
    if (!Application::IsHeadless() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(fmt::format("Could not open {}: {}", address, SDL_GetError()));
    }
}

void Desktop::KeepScreenAwake() {
    if (!Application::IsHeadless()) SDL_DisableScreenSaver();
}

bool Desktop::ShowStartFailure(const std::string& reason) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zentara cannot start", reason.c_str(), nullptr) == 0;
}

const std::string& Desktop::LastCopiedText() { return PerRun<HandedOver>().copiedText; }
const std::vector<std::string>& Desktop::OpenedLinks() { return PerRun<HandedOver>().links; }

} // namespace zt
