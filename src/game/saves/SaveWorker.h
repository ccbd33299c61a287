#pragma once

#include "engine/Prelude.h"
#include "engine/storage/SaveFile.h"

namespace zt {

// The outcome of writing one root key.
struct SaveAttemptResult {
    std::string Key;
    bool Success = false;
    bool AttemptsExceeded = false;
    bool TimeExceeded = false;
    int MaxAttempts = 0;
    int MaxMillis = 0;
};

// The part of a save that runs off the main thread.
class SaveWorker {
public:
    using KeyWriteFault = std::function<void(const std::string& key)>;

    // Reads the file, so that the keys that a save does not set survive it.
    SaveWorker(SaveFile file, KeyWriteFault fault);

    // Sets the keys in memory and, only if every one was set, replaces the file.
    std::vector<SaveAttemptResult> Write(const OrderedMap<std::string, StoredValue>& snapshot);
    // Retries a write that met a changing collection; any other error passes.
    SaveAttemptResult SaveWithRetry(const std::string& key, const StoredValue& value, int maxAttempts, int maxMillis);

    static bool IsCollectionModifiedException(const Error& error);
    static std::string DescribeFailures(const std::vector<SaveAttemptResult>& failures);

private:
    SaveFile _file;
    SaveDocument _document;
    KeyWriteFault _fault;
};

} // namespace zt
