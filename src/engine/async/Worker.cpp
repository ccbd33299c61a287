/*
 * Runs work on separate threads and calls each finish callback on the thread that calls Collect.
 * Workers sit in a list because their threads hold references to them, and list nodes stay in
 * place, even when spliced.
 */
#include "engine/async/Worker.h"

#include <atomic>
#include <list>
#include <thread>

#include "engine/Log.h"
#include "engine/PerRun.h"

namespace zt {
namespace {

struct Worker {
    std::function<void(const std::optional<Error>&)> finish;
    std::optional<Error> error;
    std::atomic<bool> done = false;
    std::jthread thread; // last, so that it is joined before the rest goes
};

std::list<Worker>& Running() { return PerRun<std::list<Worker>>(); }

} // namespace

void Workers::Start(std::function<void()> work, std::function<void(const std::optional<Error>&)> finish) {
    Worker& worker = Running().emplace_back();
    worker.finish = std::move(finish);
    worker.thread = std::jthread([&worker, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            worker.error = Error::Current();
        }
        // Set last: whoever sees it true may also read the error written before it.
        worker.done = true;
    });
}

void Workers::Collect(bool wait) {
    std::list<Worker> finished;
    for (auto next = Running().begin(); next != Running().end();) {
        auto worker = next++;
        // Taken out of the running list before any callback runs, so that a callback may start new
        // workers.
        if (wait || worker->done) finished.splice(finished.end(), Running(), worker);
    }
    for (Worker& worker : finished) {
        worker.thread.join();
        Guarded([&] { worker.finish(worker.error); });
    }
}

} // namespace zt
