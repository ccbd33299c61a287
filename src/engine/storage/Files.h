#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/Error.h"

// Whole-file operations, safe on any thread. Failures are IO errors that name the file.
namespace zt::Files {

bool Exists(const std::string& path);
std::string Read(const std::string& path);
// Whatever happens to the process or the disk, the file is afterwards wholly the old one or wholly the new one.
void Replace(const std::string& path, std::string_view content);
// Replaces the destination in the same way.
void Copy(const std::string& from, const std::string& to);
// A file that is already gone is not an error.
void Delete(const std::string& path);
void CreateFolders(const std::string& path);
// The names of a folder's entries, sorted; empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

enum class Operation { Read, Create, Write, Sync, Rename, Delete };

// The error of a step that the system refused, as every operation throws it. A fault hook may throw one too, to fail
// as the disk would.
Error Failure(std::string_view action, const std::string& path, std::error_code reason);

// What stopped an operation, told from the error that it threw, for words that the player understands.
enum class Trouble { DiskFull, NotWritable, Other };
Trouble TroubleOf(const Error& error);

// While it exists, the hook runs before every step of every operation, on the thread that does the work. It makes
// the step fail by throwing. For a replacement the path is that of the file being replaced.
class FaultInjection {
public:
    using Hook = std::function<void(Operation, const std::string& path)>;
    explicit FaultInjection(Hook hook);
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;
    ~FaultInjection();
};

} // namespace zt::Files
