#pragma once

#include <functional>

namespace zt::MainThread {

bool IsCurrent();
// Runs the action on the main thread, early in a later frame. Callable from any thread.
void Enqueue(std::function<void()> action);

// For the engine.
void RunQueued();
void DropQueued();

} // namespace zt::MainThread
