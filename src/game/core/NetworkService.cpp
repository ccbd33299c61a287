/*
 * Pings one address in an endless routine and stores the outcome in a flag kept for the run. The
 * wait starts after the answer, so pings do not overlap.
 */
#include "game/core/NetworkService.h"

#include "platform/Network.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"

namespace zt {

Observable<bool>& NetworkService::IsConnected() {
    // A type of its own, since PerRun is told apart by type and a plain Observable<bool> could be
    // shared with other users.
    struct ConnectionFlag : Observable<bool> {};
    return PerRun<ConnectionFlag>();
}

void NetworkService::Awake() {
    Singleton::Awake();
    StartRoutine(Poll());
}

Task<> NetworkService::Poll() {
    while (true) {
        Completion<bool> answered;
        Platform& platform = Platform::Get();
        platform.Network().Head(this, platform.Settings().ConnectivityAddress, _timeoutSec,
                                [answered](bool success) { answered.SetResult(success); });
        IsConnected().Set(co_await answered);
        co_await UnscaledSeconds(_pollingPeriodSec);
    }
}

} // namespace zt
