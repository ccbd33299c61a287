#pragma once

#include "engine/async/Completion.h"

namespace zt {

namespace Workers {

// `work` runs on a thread of its own; `finish` then gets its error, if any, on the main thread.
void Start(std::function<void()> work, std::function<void(const std::optional<Error>&)> finish);
// Finishes the workers that are done; with `wait`, blocks until all are.
void Collect(bool wait);

} // namespace Workers

// Runs the job off the main thread. Give it finished values only, never live objects or Refs.
template <class Job, class T = std::invoke_result_t<Job>>
Completion<T> RunOnWorker(Job job) {
    Completion<T> completion;
    auto result = std::make_shared<typename Completion<T>::Value>();
    Workers::Start(
        [job = std::move(job), result]() mutable {
            if constexpr (std::is_void_v<T>) {
                job();
            } else {
                *result = job();
            }
        },
        [completion, result](const std::optional<Error>& error) {
            error ? completion.SetError(*error) : completion.SetResult(std::move(*result));
        });
    return completion;
}

} // namespace zt
