/*
 * Sends one HEAD request to the configured address and turns its callback into an awaitable yes or
 * no, so a caller can suspend until the reply or the timeout decides.
 */
#include "game/shop/ConnectionCheckService.h"

#include "platform/Platform.h"

namespace zt {

ConnectionCheckService::ConnectionCheckService() : _pingUrl(Platform::Get().Settings().ConnectivityAddress) {}

Task<bool> ConnectionCheckService::Ping() {
    Completion<bool> answer;
    Platform::Get().Network().Head(this, _pingUrl, _timeoutSec, [answer](bool success) { answer.SetResult(success); });
    bool isOnline = co_await answer;
    Log::Info(isOnline ? "[ConnectionCheckService] <color=green>Online</color>"
                       : "[ConnectionCheckService] <color=red>Offline</color>");
    co_return isOnline;
}

} // namespace zt
