/*
 * Finds, lists and reads files in the assets folders. The first lookup of a run builds the
 * SearchPath, which needs a running engine for its options. FindFile tries the folders in order
 * and takes the first match, FilePath turns a miss into an error, and ReadFile builds on that.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "base/Error.h"
#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/assets/Assets.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// The nearest assets folder above the program, whatever the working directory is: beside it in a build, or in the
// data folder of the prefix that it is installed in.
fs::path GameAssetFolder() {
    fs::path program = fs::canonical("/proc/self/exe");
    // The walk stops before "/" itself: for /opt/game/bin/zt it tries /opt/game/bin, /opt/game and
    // /opt.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        for (const fs::path& assets : {folder / "assets", folder / ZENTARA_INSTALLED_ASSETS}) {
            if (fs::is_directory(assets)) return assets;
        }
    }
    throw Error(ErrorKind::Content, "There is no assets folder above " + program.string());
}

struct SearchPath {
    SearchPath() {
        const fs::path project = GameAssetFolder().parent_path();
        // Joining with an absolute folder yields that folder alone, so just relative ones start at
        // project.
        for (const auto& folder : Engine::Current().Options().extraAssetFolders) folders.push_back(project / folder);
        folders.push_back(GameAssetFolder());
    }
    std::vector<fs::path> folders;
};

} // namespace

std::optional<std::string> Assets::FindFile(std::string_view path) {
    for (const fs::path& folder : PerRun<SearchPath>().folders) {
        if (fs::is_regular_file(folder / path)) return folder / path;
    }
    return {};
}

std::string Assets::FilePath(std::string_view path) {
    if (auto found = FindFile(path)) return *found;
    throw Error(ErrorKind::Content, fmt::format("there is no file assets/{}", path));
}

std::string Assets::ReadFile(std::string_view path) {
    std::ifstream file(FilePath(path), std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size. One that did not open gets 0 here
    // and fails at the seek below.
    std::string text(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
    // Read in one go, since pictures are read again whenever they are rasterised.
    if (!file.seekg(0) || !file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw Error(ErrorKind::IO, fmt::format("assets/{} cannot be read", path));
    }
    return text;
}

std::vector<std::string> Assets::ListFiles(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and lists a file that lies in several folders once; FindFile then
    // picks the first folder's copy.
    std::set<std::string> paths;
    for (const fs::path& root : PerRun<SearchPath>().folders) {
        // A search folder may lack this subfolder, and iterating over a missing one would throw.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // The extension includes its dot, as in ".json". Paths are relative to root, not to
            // folder, so "config/a.json" can go straight to ReadFile.
            if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace zt
