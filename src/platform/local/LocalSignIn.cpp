/*
 * Answers sign-in and code requests through the service line, keeping in memory whether the player
 * agreed and which codes are still unredeemed.
 */
#include "platform/local/LocalSignIn.h"

namespace zt {

void LocalSignIn::Authenticate(const Object* owner, Reply<SignInStatus> done) {
    done = WhileAlive(owner, done);
    auto signIn = [=, this] {
        if (_signedIn) return done(SignInStatus::Success);
        Ask({SheetKind::SignIn}, [=, this](bool confirmed) {
            // A cancelled sheet leaves an earlier sign-in standing, as when two requests had their
            // sheets open together.
            _signedIn |= confirmed;
            done(confirmed ? SignInStatus::Success : SignInStatus::Canceled);
        });
    };
    _line.Request({"Authenticate"}, signIn, [=] { done(SignInStatus::InternalError); });
}

void LocalSignIn::RequestServerSideAccess(const Object* owner, bool, Reply<std::string> done) {
    done = WhileAlive(owner, done);
    auto issue = [=, this] {
        // The code never leaves this process, so it only has to be new.
        std::string code = _signedIn ? _validCodes.emplace_back(fmt::format("local-code-{}", ++_issuedCodes)) : "";
        done(code);
    };
    _line.Request({"RequestServerSideAccess"}, issue, [=] { done(""); });
}

std::optional<std::string> LocalSignIn::Redeem(const std::string& code) {
    // Erasing the code as it is matched makes it single-use: "local-code-1" gives the account once
    // and nothing after that.
    if (std::erase(_validCodes, code) == 0) return {};
    return _context.Settings.GameServicesAccount;
}

} // namespace zt
