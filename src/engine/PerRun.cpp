/*
 * Holds the clean-ups registered during a run until EndRun calls them.
 */
#include "engine/PerRun.h"

#include <vector>

namespace zt {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static auto* cleanUps = new std::vector<std::function<void()>>;
    return *cleanUps;
}

} // namespace

void AtEndOfRun(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void EndRun() {
    while (!CleanUps().empty()) {
        // Taken off the list before it runs, since a clean-up may register another, which the loop
        // then picks up.
        auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

} // namespace zt
