/*
 * Creates the folder, opens it and takes an exclusive lock on the open descriptor, which the
 * member then holds for as long as the object lives.
 */
#include "engine/storage/DataFolderLock.h"

#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/Error.h"

namespace zt {
namespace {

int CreateAndOpen(const std::string& folder) {
    std::error_code reason;
    std::filesystem::create_directories(folder, reason);
    if (reason)
        throw Error(ErrorKind::IO, fmt::format("The data folder \"{}\" cannot be made: {}", folder, reason.message()));
    // Close-on-exec keeps a program started by the game from inheriting the descriptor, and with
    // it the lock.
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

// The folder itself is locked, so a game that is turned away leaves nothing in it.
DataFolderLock::DataFolderLock(const std::string& folder) : _folder(CreateAndOpen(folder)) {
    // A read-only folder opens well enough, so the right to create entries in it is asked for
    // separately.
    if (!_folder.IsOpen() || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw Error(ErrorKind::IO,
                    fmt::format("The data folder \"{}\" cannot be written to: {}", folder, std::strerror(errno)));
    }
    // LOCK_NB returns at once instead of waiting for the other game to end.
    if (flock(_folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Error(ErrorKind::IO, fmt::format("Another copy of the game is using the data folder \"{}\".", folder));
    }
}

} // namespace zt
