#pragma once

#include "platform/SignIn.h"
#include "platform/local/LocalService.h"

namespace zt {

// Signs in to the account that the settings name, once the player agrees.
class LocalSignIn : public ISignIn, LocalService {
public:
    explicit LocalSignIn(LocalContext& context) : LocalService(context, "sign-in") {}

    void Authenticate(const Object* owner, Reply<SignInStatus> done) override;
    void RequestServerSideAccess(const Object* owner, bool forceRefreshToken, Reply<std::string> done) override;

    // The account that a code stands for, the first time that it is presented.
    std::optional<std::string> Redeem(const std::string& code);

private:
    bool _signedIn = false;
    int _issuedCodes = 0;
    std::vector<std::string> _validCodes;
};

} // namespace zt
