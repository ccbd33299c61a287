/*
 * Tells whether the application is quitting, and logs its start and quit through a Watch that is
 * built once for each run.
 */
#include "game/core/LifecycleHelper.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace zt {
namespace {

struct Watch {
    Watch() {
        Log::Info("Lifecycle Helper Application Started");
        Application::Quitting().Subscribe(&owner, [] { Log::Info("Lifecycle Helper Application Quitting"); });
    }
    Object owner;
};

} // namespace

bool LifecycleHelper::IsQuitting() {
    // Called only for its effect: the first use in a run builds the Watch.
    PerRun<Watch>();
    return Application::IsQuitting();
}

} // namespace zt
