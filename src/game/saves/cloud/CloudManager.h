#pragma once

#include "game/core/Singleton.h"
#include "game/saves/cloud/CloudResults.h"

namespace zt {

// The game's one way to the cloud account: the login of the run, the save slots and player events.
class CloudManager : public Singleton<CloudManager> {
public:
    static constexpr char CLOUD_SAVE_PREFIX[] = "CLOUD_SAVE";

    void Describe(Fields& fields) override;

    // The splash screen calls one of these two. Without consent the login ends as failed, and every request is refused
    // before it reaches the service.
    void InitializeAfterConsent();
    void InitializeWithoutConsent();
    bool HasConsent() const { return _hasConsent; }

    Task<LoginResultOrFailure> LoginAsync();
    // These three wait for the login.
    Task<std::string> GetUserIDAsync();
    Task<bool> HasPlatformLoginLinkAsync();
    Task<bool> IsBetaTester();
    // The player id, or why there is none.
    std::string TryGetUserID() const;

    // Neither throws.
    Task<UpdateUserDataResultOrFailure> CloudSave(SaveDataType dataType, int index, std::string value);
    Task<CloudLoadResult> CloudLoad(SaveDataType dataType, int index);

    Task<UpdateUserDataResultOrFailure> UpdateData(std::string key, std::string value);
    // Throws after ten seconds without an answer.
    Task<GetUserDataResultOrFailure> GetUserData(std::string key);
    // Throws after ten seconds unless the service has accepted the event.
    Task<> SendEvent(std::string key, PlayFabEventParameters parameters);
    // Sends without waiting; a failure is only logged.
    void PostEvent(std::string key, PlayFabEventParameters parameters);

    // Empty until the login ends.
    LoginResultOrFailure LoginResult;
    Completion<LoginResultOrFailure> LoginTask;

private:
    Task<> LogInAndStartServices();
    Task<> StartRecorderIfChosen(std::string playerId);
    Task<> SendEventQuietly(std::string key, PlayFabEventParameters parameters);

    std::string _recorderProjectKey;
    bool _hasConsent = false;
    bool _cloudSaveFailedThisSession = false;
};

} // namespace zt
