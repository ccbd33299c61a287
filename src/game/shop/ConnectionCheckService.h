#pragma once

#include "engine/Prelude.h"

namespace zt {

// Asks once whether the internet can be reached. NetworkService keeps the flag that the interface shows.
class ConnectionCheckService : public Object {
public:
    // Pings the address in the platform's settings.
    ConnectionCheckService();
    ConnectionCheckService(std::string pingUrl, int timeoutSec)
        : _pingUrl(std::move(pingUrl)), _timeoutSec(timeoutSec) {}

    // False too for a server that answers with an error status.
    Task<bool> Ping();

private:
    std::string _pingUrl;
    int _timeoutSec = 5;
};

} // namespace zt
