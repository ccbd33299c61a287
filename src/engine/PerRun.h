#pragma once

#include <functional>
#include <utility>

namespace zt {

void AtEndOfRun(std::function<void()> cleanUp);
// Runs the clean-ups, newest first. The engine calls it last of all.
void EndRun();

// The one T of this run of the game, made on first use. It stands in for static variables, so that a process can
// quit and boot again without anything carrying over.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace zt
