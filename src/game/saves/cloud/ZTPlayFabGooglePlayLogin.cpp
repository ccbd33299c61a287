/*
 * Ties the cloud account to the player's game-services account, or releases it, through a chain of
 * callbacks: consent, sign-in, server auth code, then the link or unlink request.
 * RequestServerAuthCode runs the shared first steps, and the last step fills the completion that
 * the caller already holds. The Async variants poll that completion and turn a silent chain into
 * an error result.
 */
#include "game/saves/cloud/ZTPlayFabGooglePlayLogin.h"

#include "game/saves/cloud/CloudRequest.h"
#include "platform/Platform.h"

namespace zt::ZTPlayFabGooglePlayLogin {
namespace {

// A sign-in that fails answers nothing, which leaves the attempt to its time-out.
void RequestServerAuthCode(Reply<std::string> granted, const ErrorReply& refused) {
    // The refusal goes through the caller's own error callback, so the completion is already
    // filled when the link or unlink function returns.
    if (auto refusal = CloudRequest::ConsentRefusal()) return refused(*refusal);
    Platform::Get().SignIn().Authenticate(nullptr, [granted](SignInStatus status) {
        if (status != SignInStatus::Success) {
            return Log::Warning(Format("Warning: Authentication Status is {0}", status));
        }
        Platform::Get().SignIn().RequestServerSideAccess(nullptr, /*forceRefreshToken=*/false, granted);
    });
}

// Result needs an Error field that takes a ServiceError. The callbacks keep their copies of the
// completion after a time-out, so a late answer fills it without reaching the caller.
template <class Result>
Task<Result> WithTimeout(Completion<Result> answer, std::string message) {
    if (co_await CloudRequest::Poll([answer] { return answer.IsDone(); })) co_return answer.Result();
    co_return {.Error = ServiceError{.Message = message}};
}

} // namespace

Completion<GPGSLinkResultOrFailure> GooglePlayLink() {
    Completion<GPGSLinkResultOrFailure> answer;
    auto done = [answer] { answer.SetResult({.LinkResult = CloudAcknowledgement()}); };
    auto refused = [answer](const ServiceError& error) { answer.SetResult({.Error = error}); };
    // Captures by copy, because the code arrives after this function has returned.
    auto link = [=](const std::string& code) {
        Platform::Get().Cloud().LinkGameServices(nullptr, code, /*forceLink=*/false, done, refused);
    };
    RequestServerAuthCode(link, refused);
    return answer;
}

Completion<GPGSUnlinkResultOrFailure> GooglePlayUnlink() {
    Completion<GPGSUnlinkResultOrFailure> answer;
    auto done = [answer] { answer.SetResult({.UnlinkResult = CloudAcknowledgement()}); };
    auto refused = [answer](const ServiceError& error) { answer.SetResult({.Error = error}); };
    // Unlinking ignores the code, yet the request goes out only once the code has been granted.
    auto unlink = [=](const std::string&) { Platform::Get().Cloud().UnlinkGameServices(nullptr, done, refused); };
    RequestServerAuthCode(unlink, refused);
    return answer;
}

Task<GPGSLinkResultOrFailure> LinkAsync() {
    co_return co_await WithTimeout(GooglePlayLink(), "PlayFab Link Timed Out");
}

Task<GPGSUnlinkResultOrFailure> UnlinkAsync() {
    co_return co_await WithTimeout(GooglePlayUnlink(), "PlayFab Unlink Timed Out");
}

} // namespace zt::ZTPlayFabGooglePlayLogin
