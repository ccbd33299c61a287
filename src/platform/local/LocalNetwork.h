/*
 * Reports through a callback whether a HEAD request succeeded; Follow keeps polling the request
 * until it has a result.
 */
#pragma once

#include "platform/Network.h"
#include "platform/local/LocalService.h"

namespace zt {

class HeadRequest;

class LocalNetwork : public INetwork, LocalService {
public:
    explicit LocalNetwork(LocalContext& context) : LocalService(context, "network") {}

    void Head(const Object* owner, const std::string& url, int timeoutSeconds, Reply<bool> done) override;

private:
    void Follow(const std::shared_ptr<HeadRequest>& request, const Reply<bool>& done);
};

} // namespace zt
