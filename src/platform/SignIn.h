#pragma once

#include "platform/Service.h"

namespace zt {

ZT_ENUM(SignInStatus, Success, InternalError, Canceled);

// The player's account of the store's game services.
class ISignIn {
public:
    virtual ~ISignIn() = default;

    virtual void Authenticate(const Object* owner, Reply<SignInStatus> done) = 0;
    // Answers a code that ICloud::LinkGameServices accepts once, or an empty one on failure. Never log it.
    virtual void RequestServerSideAccess(const Object* owner, bool forceRefreshToken, Reply<std::string> done) = 0;
};

} // namespace zt
