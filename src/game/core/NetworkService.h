#pragma once

#include "game/core/Observable.h"
#include "game/core/Singleton.h"

namespace zt {

// Keeps a connection flag up to date by pinging the address in the platform's settings.
class NetworkService : public Singleton<NetworkService> {
public:
    // False until the first ping is answered.
    static Observable<bool>& IsConnected();

private:
    static constexpr int _timeoutSec = 3;
    static constexpr int _pollingPeriodSec = 10;

    void Awake() override;
    Task<> Poll();
};

} // namespace zt
