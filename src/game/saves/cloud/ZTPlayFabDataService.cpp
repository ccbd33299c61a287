/*
 * Sends key reads, key writes and player events to the cloud service and turns its callbacks into
 * completions. Each plain request checks consent first, then hands copies of its completion to the
 * callbacks. The Async variants start the same request and bound the wait: a write that runs out
 * of time ends as a result, while a read or an event throws.
 */
#include "game/saves/cloud/ZTPlayFabDataService.h"

#include "game/saves/cloud/CloudManager.h"
#include "game/saves/cloud/CloudRequest.h"
#include "platform/Platform.h"

namespace zt::ZTPlayFabDataService {
namespace {

// Used in the time-out messages; "none" stands for a missing manager as well as for a login that
// has not succeeded.
std::string PlayerId() {
    Ref<CloudManager> cloud = CloudManager::Instance();
    return cloud && cloud->LoginResult.IsSuccessful() ? cloud->LoginResult.LoginResult->PlayerId : "none";
}

} // namespace

Completion<UpdateUserDataResultOrFailure> UpdateUserData(const std::string& key, const std::string& value) {
    Completion<UpdateUserDataResultOrFailure> answer;
    // The captured copy shares its state with the completion returned below, so setting it here
    // reaches whoever waits.
    auto refused = [answer](const ServiceError& error) { answer.SetResult({.Error = error}); };
    if (auto refusal = CloudRequest::ConsentRefusal()) {
        refused(*refusal);
    } else {
        auto done = [answer] { answer.SetResult({.UpdateResult = CloudAcknowledgement()}); };
        Platform::Get().Cloud().UpdateUserData(nullptr, {{key, value}}, done, refused);
    }
    return answer;
}

Completion<GetUserDataResultOrFailure> GetUserData(const std::string& key) {
    Completion<GetUserDataResultOrFailure> answer;
    auto refused = [answer](const ServiceError& error) { answer.SetResult({.Error = error}); };
    if (auto refusal = CloudRequest::ConsentRefusal()) {
        refused(*refusal);
    } else {
        auto done = [answer](const CloudUserData& data) { answer.SetResult({.Result = data}); };
        Platform::Get().Cloud().GetUserData(nullptr, {key}, done, refused);
    }
    return answer;
}

Completion<> SendEventToPlayFab(const std::string& eventName, const EventParameters& parameters) {
    Completion<> answer;
    // Without consent nothing is sent and the completion stays open, just as when the service
    // refuses the event. Code that waits on it needs a deadline of its own.
    if (!CloudRequest::ConsentRefusal()) {
        auto done = [answer] { answer.SetResult(); };
        Platform::Get().Cloud().WritePlayerEvent(nullptr, eventName, parameters, done, [](const ServiceError&) {});
    }
    return answer;
}

Task<UpdateUserDataResultOrFailure> UpdateUserDataAsync(std::string key, std::string value) {
    auto answer = UpdateUserData(key, value);
    co_await answer.OrTimeout(CloudRequest::TIMEOUT_SECONDS);
    // Counts only if the service has not answered.
    answer.SetResult({.Exception = Error(ErrorKind::Timeout, "Cloud save timed out after 10 s.")});
    // The completion is done by now in both cases, so the result can be read without another wait.
    co_return answer.Result();
}

Task<GetUserDataResultOrFailure> GetUserDataAsync(std::string key) {
    auto answer = GetUserData(key);
    // Poll tests before it sleeps, so a refusal for missing consent, which is set before
    // GetUserData returns, comes back without delay.
    if (co_await CloudRequest::Poll([answer] { return answer.IsDone(); })) co_return answer.Result();
    throw Error(ErrorKind::Timeout,
                Format("PlayFab GetUserData Timed Out attempting to get key {0} for Player ID: {1}", key, PlayerId()));
}

Task<> SendEventToPlayFabAsync(std::string eventName, EventParameters parameters) {
    auto answer = SendEventToPlayFab(eventName, parameters);
    if (co_await CloudRequest::Poll([answer] { return answer.IsDone(); })) co_return;
    throw Error(ErrorKind::Timeout,
                Format("PlayFab WritePlayerEvent Timed Out attempting to send key {0} for Player ID: {1}", eventName,
                       PlayerId()));
}

} // namespace zt::ZTPlayFabDataService
