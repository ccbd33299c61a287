// Draws the program's icon at the sizes that desktops show, into a folder laid out as an icon theme.
// Usage: zentara-icon SVG FOLDER SIZE...   (writes FOLDER/SIZExSIZE/apps/zentara.png)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "base/Error.h"
#include "engine/render/WindowIcon.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Usage: zentara-icon SVG FOLDER SIZE...\n");
        return EXIT_FAILURE;
    }
    try {
        for (int argument = 3; argument < argc; ++argument) {
            int size = std::stoi(argv[argument]);
            std::filesystem::path folder = std::filesystem::path(argv[2]) / fmt::format("{0}x{0}", size) / "apps";
            std::filesystem::create_directories(folder);
            zt::WindowIcon::WritePng(argv[1], size, folder / "zentara.png");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zentara-icon: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
