#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace zt {

class Reader;

// The files under assets/, and the configuration read from assets/config.
namespace Assets {

// The full path of a file such as "art/icons/cash.svg"; none if it doesn't exist.
std::optional<std::string> FindFile(std::string_view path);
// The same, but a missing file is a Content error.
std::string FilePath(std::string_view path);
std::string ReadFile(std::string_view path);
// Every file under a folder with that extension, as sorted paths that FindFile takes.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

void LoadConfiguration();
// Adds the assets of one more configuration text; for fixtures.
void LoadText(std::string_view json, std::string_view source = "fixture");
// Reads an asset that is written in place.
Asset* AddInPlace(std::unique_ptr<Record> record, const Reader& reader);

Asset* Find(std::string_view id);
// In the order of their files' paths, then as written.
std::vector<Asset*> WithLabel(std::string_view label);
std::vector<Asset*> All();
[[noreturn]] void FailMissing(std::string_view id);

template <class T>
Ref<T> Get(std::string_view id) {
    T* asset = dynamic_cast<T*>(Find(id));
    if (!asset) FailMissing(id);
    return asset;
}

// Those of the label that are a T.
template <class T>
std::vector<Ref<T>> LoadByLabel(std::string_view label) {
    std::vector<Ref<T>> assets;
    for (Asset* asset : WithLabel(label)) {
        if (auto* match = dynamic_cast<T*>(asset)) assets.push_back(match);
    }
    return assets;
}

} // namespace Assets
} // namespace zt
