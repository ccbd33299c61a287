#pragma once

#include <string>

#include "engine/storage/FileDescriptor.h"

namespace zt {

// Keeps a data folder for one running game, creating it if need be. Throws an error fit to show the player when the
// folder cannot be written or another game holds it. The lock ends with the process, however that ends.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);

private:
    FileDescriptor _folder;
};

} // namespace zt
