/*
 * Logs the player in to PlayFab, keeps the outcome in LoginResult, and completes LoginTask for
 * code that has to wait for it. Consent leads to the login and then, for chosen players, to screen
 * recording; a refusal completes the same task with a failure, so that waiting code goes on. Cloud
 * saves and loads are requests for one key per slot, and they return their errors inside the
 * result. Posted events depend on the current consent and are sent without anyone waiting.
 */
#include "game/saves/cloud/CloudManager.h"

#include "game/core/CohortControl.h"
#include "game/core/PrivacyHelper.h"
#include "game/core/ZTLogger.h"
#include "game/saves/GameVoice.h"
#include "game/saves/cloud/CloudRequest.h"
#include "game/saves/cloud/ZTPlayFabDataService.h"
#include "game/saves/cloud/ZTPlayFabLoginService.h"
#include "platform/Platform.h"

namespace zt {
namespace {

constexpr char BETA_TESTER_KEY[] = "IS_BETA_TESTER";
constexpr double RECORDED_PERCENT_OF_PLAYERS = 5;

// Data type 0 and index 2 give the prefix followed by "_0_2". Saving and loading must build the
// same key, and the enum's number is part of it, so renumbering SaveDataType would make existing
// slots unreachable.
std::string SlotKey(SaveDataType dataType, int index) {
    return Format("{0}_{1}_{2}", CloudManager::CLOUD_SAVE_PREFIX, static_cast<int>(dataType), index);
}

bool ReadBetaTesterFlag(const std::string& text) {
    // Case and outer spaces do not matter, so " True " counts as true. Other text, such as "1", is
    // logged and counts as false.
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (!EqualsIgnoreCase(Trim(text), "false")) {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error(ErrorKind::Format, "Unable to parse IS_BETA_TESTER data to bool. Result: " + text));
    }
    return false;
}

} // namespace

void CloudManager::Describe(Fields& fields) { FIELDS(_recorderProjectKey); }

void CloudManager::InitializeAfterConsent() {
    _hasConsent = true;
    Platform::Get().Consent().ConsentUpdated.Subscribe(this, [this](const std::vector<ServiceConsent>& consents) {
        // Each update replaces the flag. A list without a granted CLOUD entry counts as a refusal,
        // even if consent was given before.
        _hasConsent = Contains(consents, ServiceConsent{ConsentTemplate::CLOUD, true});
    });
    StartRoutine(LogInAndStartServices());
}

void CloudManager::InitializeWithoutConsent() {
    LoginResult = {.LoginError = CloudRequest::ConsentRefusal()};
    // Without this, whoever awaits LoginTask would wait forever, since no login is started on this
    // path.
    LoginTask.SetResult(LoginResult);
}

Task<> CloudManager::LogInAndStartServices() {
    Log::Info("Before Logging In");
    LoginResultOrFailure login = co_await LoginAsync();
    if (login.IsSuccessful()) {
        Platform::Get().CrashReports().SetUserMetadata("player_id", login.LoginResult->PlayerId);
        co_await StartRecorderIfChosen(login.LoginResult->PlayerId);
    } else {
        Log::Warning("Login failed");
        if (login.LoginError) Log::Warning(login.LoginError->ToString());
    }
    Log::Info("AfterLogging in");
}

// The ID is taken by value because the coroutine's frame must keep it across the awaits.
Task<> CloudManager::StartRecorderIfChosen(std::string playerId) {
    if (!PrivacyHelper::HasRecordingConsent(Platform::Get().Consent().GetConsents())) co_return;
    // A beta tester is chosen without the cohort check; among the others, the check is asked for 5
    // percent.
    bool isChosen = co_await IsBetaTester() ||
                    CohortControl::IsInCohort(playerId, "ShouldRecord", RECORDED_PERCENT_OF_PLAYERS, "v1");
    // Consent was checked at the top, so the logged value can only be true here.
    Log::Info(Format("hasGivenRecordingConsent: {0}", true));
    if (!isChosen) co_return;
    IRecorder& recorder = Platform::Get().Recorder();
    recorder.Setup(_recorderProjectKey);
    recorder.StartRecording();
    recorder.SetUserIdentifier(playerId);
}

Task<LoginResultOrFailure> CloudManager::LoginAsync() {
    // Only a success is reused. After a failure the next call tries to log in again.
    if (LoginResult.IsSuccessful()) co_return LoginResult;
    LoginResult = co_await ZTPlayFabLoginService::LoginAsync();
    // LoginResult is stored before the task completes, so code that wakes up here finds both in
    // agreement.
    LoginTask.SetResult(LoginResult);
    if (LoginResult.IsSuccessful()) {
        Log::Info("Login Result: " + LoginResult.LoginResult->PlayerId);
    } else {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error(ErrorKind::InvalidOperation, "PlayfabLoginError: " + LoginResult.LoginError->Message));
    }
    co_return LoginResult;
}

Task<std::string> CloudManager::GetUserIDAsync() {
    LoginResultOrFailure login = co_await LoginTask;
    // On failure the returned text is a message and not an ID, so callers that need a real ID must
    // check the login itself.
    co_return login.IsSuccessful() ? login.LoginResult->PlayerId : "Login Unsuccessful";
}

// Does not wait for the login. Called too early or after a failure, it logs the reason and returns
// it in place of the ID.
std::string CloudManager::TryGetUserID() const {
    if (LoginResult.IsSuccessful()) return LoginResult.LoginResult->PlayerId;
    try {
        std::string reason = Format("Failed to fetch player ID, login error: {0}", LoginResult.LoginError);
        ZTLogger::LogNonFatalException(reason);
        return reason;
    } catch (const Error& error) {
        ZTLogger::LogNonFatalException("Could not fetch player ID", error);
        return "Failed to fetch player ID " + error.ToString();
    }
}

Task<bool> CloudManager::HasPlatformLoginLinkAsync() {
    LoginResultOrFailure login = co_await LoginTask;
    auto isGameServices = [](const LinkedAccount& account) {
        return account.Platform == AccountPlatform::GameServices;
    };
    co_return login.IsSuccessful() && AnyOf(login.LoginResult->LinkedAccounts, isGameServices);
}

Task<bool> CloudManager::IsBetaTester() {
    // Waits for the login first, because the flag is read from the player's own data. No login, no
    // entry or an error all mean no.
    if (!(co_await LoginTask).IsSuccessful()) co_return false;
    try {
        GetUserDataResultOrFailure data = co_await GetUserData(BETA_TESTER_KEY);
        if (!data.IsSuccessful() || !data.Result->contains(BETA_TESTER_KEY)) co_return false;
        co_return ReadBetaTesterFlag(data.Result->at(BETA_TESTER_KEY));
    } catch (const Error& error) {
        Log::Warning("Beta tester check timed out. " + error.ToString());
        co_return false;
    }
}

Task<UpdateUserDataResultOrFailure> CloudManager::CloudSave(SaveDataType dataType, int index, std::string value) {
    std::string key = SlotKey(dataType, index);
    UpdateUserDataResultOrFailure result;
    try {
        result = co_await UpdateData(key, std::move(value));
    } catch (...) {
        // Moves an exception into the result, so that both kinds of failure share the handling
        // below.
        result.Exception = Error::Current();
    }
    if (result.IsSuccessful()) co_return result;

    if (LoginResult.IsSuccessful()) {
        Log::Warning("Cloud save failed (pid=" + LoginResult.LoginResult->PlayerId + ", key=" + key + ")");
    }
    // The exchange sets the flag and returns its old value, so only the first failure of a session
    // is spoken.
    if (!std::exchange(_cloudSaveFailedThisSession, true)) {
        SayInGameVoice("Cloud Save Failed. Your connection might be unstable");
    }
    co_return result;
}

Task<CloudLoadResult> CloudManager::CloudLoad(SaveDataType dataType, int index) {
    std::string key = SlotKey(dataType, index);
    GetUserDataResultOrFailure data;
    try {
        data = co_await GetUserData(key);
    } catch (const Error& error) {
        // Timeouts are marked apart from the message, so callers need not search the text for
        // them.
        co_return {.Error = {.NonPlayFabError = error.Message()}, .TimedOut = error.TypeName() == ErrorKind::Timeout};
    }
    if (!data.IsSuccessful()) co_return {.Error = {.PlayFabError = data.Error}};
    if (data.Result->contains(key)) co_return {.Result = data.Result->at(key), .Error = CloudError::Empty()};
    // The request itself succeeded, so there is no PlayFab error to pass on; the slot has simply
    // never been filled.
    co_return {.Error = {.NonPlayFabError = Format("While attempting to Cloud Load, Key {0} does not exist", key)}};
}

Task<UpdateUserDataResultOrFailure> CloudManager::UpdateData(std::string key, std::string value) {
    // Hands back the service's task directly, so this is a plain function and not a coroutine of
    // its own.
    return ZTPlayFabDataService::UpdateUserDataAsync(std::move(key), std::move(value));
}

Task<GetUserDataResultOrFailure> CloudManager::GetUserData(std::string key) {
    return ZTPlayFabDataService::GetUserDataAsync(std::move(key));
}

Task<> CloudManager::SendEvent(std::string key, PlayFabEventParameters parameters) {
    return ZTPlayFabDataService::SendEventToPlayFabAsync(std::move(key), std::move(parameters.Data));
}

void CloudManager::PostEvent(std::string key, PlayFabEventParameters parameters) {
    // An event posted without consent is dropped, not kept for later.
    if (_hasConsent) StartRoutine(SendEventQuietly(std::move(key), std::move(parameters)));
}

// PostEvent starts this as a routine that nobody awaits, so an Error has to be caught and logged
// here.
Task<> CloudManager::SendEventQuietly(std::string key, PlayFabEventParameters parameters) {
    try {
        co_await SendEvent(std::move(key), std::move(parameters));
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(error);
    }
}

} // namespace zt
