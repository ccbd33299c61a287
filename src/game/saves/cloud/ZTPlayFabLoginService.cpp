/*
 * Logs the device in to the cloud service and fetches account details, with the consent check
 * ahead of each request. The login waits until one of its callbacks runs. An account request can
 * be settled by the service, by an exception while sending or by the time-out, so its two handlers
 * first ask whether the answer is already done, and only log what comes late.
 */
#include "game/saves/cloud/ZTPlayFabLoginService.h"

#include "game/core/ZTLogger.h"
#include "game/saves/cloud/CloudRequest.h"
#include "platform/Platform.h"

namespace zt::ZTPlayFabLoginService {
namespace {

using AccountInfoAnswer = Completion<GetAccountInfoResultOrError>;

// A success that comes after GetAccountInfoAsync has stored its time-out is logged as non-fatal
// and dropped, because the caller has already taken the result.
void OnAccountInfo(const AccountInfoAnswer& answer, const CloudAccountInfo& info) {
    if (answer.IsDone()) {
        return ZTLogger::LogNonFatalException(
            "GetAccountInfo: late OnSuccess after TCS already completed",
            Error(ErrorKind::InvalidOperation, "Result arrived after completion (likely timeout)."));
    }
    try {
        answer.SetResult({.Result = info});
    } catch (...) {
        ZTLogger::LogNonFatalException("GetAccountInfo success handler failed", Error::Current());
        // Turning the failure into a result releases the waiter at once instead of leaving it to
        // the time-out.
        answer.SetResult({.Exception = Error::Current()});
    }
}

// GetAccountInfo also calls this directly when consent is missing; the answer is new then, so it
// takes the error.
void OnAccountInfoRefused(const AccountInfoAnswer& answer, const ServiceError& error) {
    if (!answer.IsDone()) return answer.SetResult({.LoginError = error});
    std::string report = Format("PlayFab error {0} ({1}): {2}", error.CodeName, error.HttpStatus, error.Message);
    ZTLogger::LogNonFatalException("GetAccountInfo: late OnError after TCS already completed",
                                   Error(ErrorKind::InvalidOperation, report));
}

} // namespace

Task<LoginResultOrFailure> LoginAsync() { co_return co_await MobileAnaonymousLoginAsync(); }

Task<LoginResultOrFailure> MobileAnaonymousLoginAsync() {
    if (auto refusal = CloudRequest::ConsentRefusal()) co_return {.LoginError = refusal};
    Completion<LoginResultOrFailure> answer;
    Platform::Get().Cloud().LoginWithDeviceId(
        nullptr, Platform::Get().Device().UniqueIdentifier(), /*createAccount=*/true,
        [answer](const CloudLogin& login) { answer.SetResult({.LoginResult = login}); },
        [answer](const ServiceError& error) { answer.SetResult({.LoginError = error}); });
    co_return co_await answer;
}

AccountInfoAnswer GetAccountInfo(const std::string& playFabId) {
    AccountInfoAnswer answer;
    if (auto refusal = CloudRequest::ConsentRefusal()) {
        OnAccountInfoRefused(answer, *refusal);
        return answer;
    }
    try {
        // Each handler stores its own copy of the answer, which keeps the shared state alive until
        // the service calls back.
        Platform::Get().Cloud().GetAccountInfo(nullptr, playFabId, std::bind_front(OnAccountInfo, answer),
                                               std::bind_front(OnAccountInfoRefused, answer));
    } catch (const Error& error) {
        // The call can throw before the service has taken the request. Storing the error here
        // gives callers of the completion one place to look for failures.
        answer.SetResult({.Exception = error});
    }
    return answer;
}

Task<GetAccountInfoResultOrError> GetAccountInfoAsync(std::string playFabId) {
    AccountInfoAnswer answer = GetAccountInfo(playFabId);
    co_await answer.OrTimeout(CloudRequest::TIMEOUT_SECONDS);
    // Counts only if the service has not answered.
    std::string message = Format("Get account info timed out after {0}ms.", CloudRequest::TIMEOUT_SECONDS * 1000);
    // With TIMEOUT_SECONDS at 10 the message reads "Get account info timed out after 10000ms."
    answer.SetResult({.Exception = Error(ErrorKind::Timeout, message)});
    co_return answer.Result();
}

} // namespace zt::ZTPlayFabLoginService
