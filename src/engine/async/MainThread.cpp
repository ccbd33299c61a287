/*
 * Holds actions from any thread in one locked queue until RunQueued runs them in order or
 * DropQueued discards them.
 */
#include "engine/async/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace zt {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex queueLock;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueued() {
    std::lock_guard lock(queueLock);
    // Emptied under the lock but run after it, so an action can enqueue another without deadlock;
    // that one waits for the next RunQueued.
    return std::exchange(queue, {});
}

} // namespace

bool MainThread::IsCurrent() { return std::this_thread::get_id() == mainThread; }

void MainThread::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueLock);
    queue.push_back(std::move(action));
}

void MainThread::RunQueued() {
    for (auto& action : TakeQueued()) Guarded(action);
}

void MainThread::DropQueued() { TakeQueued(); }

} // namespace zt
