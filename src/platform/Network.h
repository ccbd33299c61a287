#pragma once

#include "platform/Service.h"

namespace zt {

class INetwork {
public:
    virtual ~INetwork() = default;

    // Whether the address answered a HEAD request in time and without an error status. The empty address stands for the
    // local services, which are always there. The reply always comes, at the time-out if not before.
    virtual void Head(const Object* owner, const std::string& url, int timeoutSeconds, Reply<bool> done) = 0;
};

} // namespace zt
