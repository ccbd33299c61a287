/*
 * Reads, replaces, copies, deletes and lists whole files, reporting refusals as IO errors built by
 * Failure. Replace writes and syncs a temporary next to the target, renames it over the target and
 * then syncs the folder. Read, Replace and Delete announce their steps to BeforeStep, where the
 * one shared hook may throw. TroubleOf later tells the cause from the text of the error.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/Error.h"
#include "engine/storage/FileDescriptor.h"

namespace zt::Files {
namespace {

namespace fs = std::filesystem;

std::mutex hookMutex;
std::shared_ptr<FaultInjection::Hook> faultHook;

void SetHook(std::shared_ptr<FaultInjection::Hook> hook) {
    std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

void BeforeStep(Operation operation, const std::string& path) {
    // The hook is copied under the lock and run outside it. It may thus use these file operations
    // itself without a deadlock, and it stays alive if its FaultInjection ends meanwhile.
    std::unique_lock lock(hookMutex);
    auto hook = faultHook;
    lock.unlock();
    if (hook) (*hook)(operation, path);
}

// The default reason reads errno at the moment of the call, so nothing that could change errno may
// come between the failed system call and this.
[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw Failure(action, path, reason);
}

// Relies on Failure putting a colon, a space and the system's text last. With another wording
// there, TroubleOf would answer Other.
bool EndsWithReason(const std::string& message, int reason) {
    return message.ends_with(": " + std::generic_category().message(reason));
}

void WriteDurably(const std::string& temporary, const std::string& path, std::string_view content) {
    BeforeStep(Operation::Create, path);
    FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) Fail("write", path);

    BeforeStep(Operation::Write, path);
    // write may take less than it is given: if 4096 of 10000 bytes go out, the next round offers
    // the other 5904. A call interrupted by a signal is repeated.
    while (!content.empty()) {
        ssize_t written = write(file.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) content.remove_prefix(written);
    }

    // The content has to reach the disk before the rename, or a power cut could leave the new name
    // on a file without its data.
    BeforeStep(Operation::Sync, path);
    if (fsync(file.Get()) != 0) Fail("write", path);
}

// Makes a rename survive a power cut. The file is already replaced, so a folder that cannot sync is no failure.
void SyncFolderOf(const std::string& path) {
    // A bare file name has an empty parent path, which means the current folder.
    fs::path parent = fs::path(path).parent_path();
    FileDescriptor folder(open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Get());
}

} // namespace

Error Failure(std::string_view action, const std::string& path, std::error_code reason) {
    return Error(ErrorKind::IO, fmt::format("Could not {} \"{}\": {}", action, path, reason.message()));
}

Trouble TroubleOf(const Error& error) {
    // Goes from the outermost error down through its causes, since an IO error may be wrapped in
    // others; the first one with a known reason decides.
    for (const Error* link = &error; link; link = link->Cause()) {
        if (link->TypeName() != ErrorKind::IO) continue;
        const std::string& message = link->Message();
        if (EndsWithReason(message, ENOSPC) || EndsWithReason(message, EDQUOT)) return Trouble::DiskFull;
        for (int refusal : {EACCES, EPERM, EROFS}) {
            if (EndsWithReason(message, refusal)) return Trouble::NotWritable;
        }
    }
    return Trouble::Other;
}

bool Exists(const std::string& path) {
    std::error_code reason;
    bool exists = fs::exists(path, reason);
    // A file that cannot be examined must not pass for a missing one: the caller might write over it.
    if (reason) Fail("examine", path, reason);
    return exists;
}

std::string Read(const std::string& path) {
    BeforeStep(Operation::Read, path);
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) Fail("read", path);

    std::string content;
    char buffer[16384];
    // Zero, the end of the file, ends the loop; -1 enters it and is either an interruption to
    // retry or a failure.
    while (ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(buffer, count);
    }
    return content;
}

void Replace(const std::string& path, std::string_view content) {
    // One fixed name, so that what a killed process left behind is reused. A file has one writer at a time.
    std::string temporary = path + ".part";
    try {
        WriteDurably(temporary, path, content);
        BeforeStep(Operation::Rename, path);
        // A rename within one file system swaps the file in a single step, which is why the
        // temporary lies beside the target.
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        // Any failure up to the rename, one thrown by a hook included, ends here with the old file
        // untouched.
        unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

// The source is read in full before the destination is touched, so a failed read leaves the
// destination as it was.
void Copy(const std::string& from, const std::string& to) { Replace(to, Read(from)); }

void Delete(const std::string& path) {
    BeforeStep(Operation::Delete, path);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolders(const std::string& path) {
    std::error_code reason;
    fs::create_directories(path, reason);
    if (reason) Fail("create the folder", path, reason);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // If the folder cannot be opened, the iterator equals the end and the loop does not run.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
    // The system lists entries in no particular order.
    std::ranges::sort(names);
    return names;
}

// There is one slot for a hook, so instances do not nest: a second replaces the first, and the end
// of either empties the slot.
FaultInjection::FaultInjection(Hook hook) { SetHook(std::make_shared<Hook>(std::move(hook))); }

FaultInjection::~FaultInjection() { SetHook(nullptr); }

} // namespace zt::Files
