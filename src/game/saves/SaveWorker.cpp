/*
 * Sets a snapshot's values in an in-memory document, one key at a time, and commits it to the file
 * once they are all in. Write gives each key to SaveWithRetry, which repeats only after a
 * changed-collection error and within limits on attempts and time. A key that runs out of either
 * comes back as a failed result, while other errors leave Write as exceptions, before the commit.
 * DescribeFailures turns a list of failed results into one line of text.
 */
#include "game/saves/SaveWorker.h"

#include <chrono>
#include <thread>

namespace zt {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr int ATTEMPTS_PER_KEY = 8;
constexpr int MILLIS_PER_KEY = 400;
constexpr int BACKOFF_STEP_MILLIS = 8;
constexpr int MAX_JITTER_MILLIS = 5;
constexpr int LONGEST_SLEEP_MILLIS = 60;
constexpr size_t MAX_LISTED_FAILURES = 8;
constexpr size_t MAX_LISTED_KEY_LENGTH = 40;

Random JitterSource(const std::string& key) {
    auto tickCount = static_cast<uint32_t>(Clock::now().time_since_epoch() / Milliseconds(1));
    // The key's hash and the clock both feed the seed, so keys tend to wait for different times.
    // The unsigned arithmetic may wrap, which does no harm to a seed.
    return Random(static_cast<uint32_t>(std::hash<std::string>()(key)) + 31 * tickCount);
}

std::string DescribeFailure(const SaveAttemptResult& failure) {
    std::string key = failure.Key.empty() ? "(null)" : failure.Key;
    // A key of 50 characters is shown as its first 40 and an ellipsis.
    if (key.size() > MAX_LISTED_KEY_LENGTH) key = key.substr(0, MAX_LISTED_KEY_LENGTH) + "…";
    std::string detail =
        failure.AttemptsExceeded ? Format(">{0} attempts", failure.MaxAttempts) : Format(">{0} ms", failure.MaxMillis);
    return "'" + key + "' (" + detail + ")";
}

} // namespace

SaveWorker::SaveWorker(SaveFile file, KeyWriteFault fault)
    : _file(std::move(file)), _document(_file.Open()), _fault(std::move(fault)) {}

std::vector<SaveAttemptResult> SaveWorker::Write(const OrderedMap<std::string, StoredValue>& snapshot) {
    std::vector<SaveAttemptResult> results;
    for (const auto& [key, value] : snapshot) {
        results.push_back(SaveWithRetry(key, value, ATTEMPTS_PER_KEY, MILLIS_PER_KEY));
    }
    // All or nothing: with one key old and the others new, the file would hold two moments of the game at once.
    if (AllOf(results, &SaveAttemptResult::Success)) _file.Commit(_document);
    return results;
}

SaveAttemptResult SaveWorker::SaveWithRetry(const std::string& key, const StoredValue& value, int maxAttempts,
                                            int maxMillis) {
    SaveAttemptResult result{.Key = key, .MaxAttempts = maxAttempts, .MaxMillis = maxMillis};
    auto deadline = Clock::now() + Milliseconds(maxMillis);
    Random jitter = JitterSource(key);
    // The time limit is checked only between attempts, so a slow Set is not interrupted and a last
    // sleep can run past the deadline.
    for (int attempt = 1; attempt <= maxAttempts && Clock::now() < deadline; ++attempt) {
        try {
            if (_fault) _fault(key);
            _document.Set(key, value);
            result.Success = true;
            return result;
        } catch (const Error& error) {
            // A bare throw passes the original error on unchanged.
            if (!IsCollectionModifiedException(error)) throw;
        }
        // The wait grows by 8 ms with each attempt: the third takes 24 ms plus jitter, and the
        // eighth, at 64, is cut to 60.
        int backoff = attempt * BACKOFF_STEP_MILLIS + jitter.Range(0, MAX_JITTER_MILLIS + 1);
        std::this_thread::sleep_for(Milliseconds(std::min(backoff, LONGEST_SLEEP_MILLIS)));
    }
    // Exactly one of the two flags is set on failure, and time wins if both limits were reached.
    result.TimeExceeded = Clock::now() >= deadline;
    result.AttemptsExceeded = !result.TimeExceeded;
    return result;
}

bool SaveWorker::IsCollectionModifiedException(const Error& error) {
    std::string sought = ToLower("Collection was modified; enumeration operation may not execute");
    // The error may be wrapped, so the whole chain of causes is searched. Type and text must match
    // on the same link.
    for (const Error* link = &error; link; link = link->Cause()) {
        if (link->TypeName() == ErrorKind::InvalidOperation && Contains(ToLower(link->Message()), sought)) return true;
    }
    return false;
}

std::string SaveWorker::DescribeFailures(const std::vector<SaveAttemptResult>& failures) {
    std::vector<std::string> descriptions;
    for (size_t i = 0; i < std::min(failures.size(), MAX_LISTED_FAILURES); ++i) {
        descriptions.push_back(DescribeFailure(failures[i]));
    }
    std::string list = Join(descriptions, ", ");
    // With 11 failures, eight are listed, followed by ", +3 more".
    if (failures.size() > MAX_LISTED_FAILURES) list += Format(", +{0} more", failures.size() - MAX_LISTED_FAILURES);
    return Format("Local save skipped {0} section(s): {1}. ", failures.size(), list);
}

} // namespace zt
