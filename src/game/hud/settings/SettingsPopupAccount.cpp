/*
 * Runs the account half of the settings: it shows the player's ID, saves to and loads from the
 * cloud, and links or unlinks the platform login. InitializeAccount keeps the buttons off until
 * the cloud has answered, then binds them. A click on the login button stops periodic saving, and
 * the link or unlink that follows decides when it resumes. UpdatePlatformLoginState sets the
 * button's label and turns it back on, so the successful paths end there or pass through it.
 */
#include "engine/storage/Desktop.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/hud/settings/SettingsPopup.h"
#include "game/saves/GameVoice.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/saves/cloud/ZTPlayFabGooglePlayLogin.h"
#include "game/saves/cloud/ZTPlayFabLoginService.h"

namespace zt {

namespace {

void Prompt(std::string title, std::string text) {
    MessagePromptPopup::Instance()->Open(std::move(title), std::move(text), MessagePromptType::OK);
}

} // namespace

Task<> SettingsPopup::InitializeAccount() {
    _storeLoginButtonLabel->SetText("Not Initialized");
    _storeLoginButton->SetInteractable(false);
    SetCloudButtonsUsable(false);

    auto cloud = CloudManager::Instance();
    std::string playerId = co_await cloud->GetUserIDAsync();
    co_await cloud->HasPlatformLoginLinkAsync();
    co_await UpdatePlatformLoginState(true);
    _playerIDLabel->SetText(playerId);
    // Saving and loading need a logged-in cloud; after a failed login both buttons stay off.
    SetCloudButtonsUsable(cloud->LoginResult.IsSuccessful());

    _cloudSaveButton->Clicked.Subscribe(this, [this] { StartRoutine(OnCloudSaveClick()); });
    _cloudLoadButton->Clicked.Subscribe(this, &SettingsPopup::OnCloadLoadClick);
    _storeLoginButton->Clicked.Subscribe(this, [this] { StartRoutine(OnStoreLoginButtonClicked()); });
    _copyIdButton->Clicked.Subscribe(this, &SettingsPopup::OnCopyIdButtonClicked);
    // Asked last, so that a slow answer holds up none of the buttons.
    co_await UpdateBetaTestingStatus();
}

void SettingsPopup::SetCloudButtonsUsable(bool usable) {
    _cloudSaveButton->SetInteractable(usable);
    _cloudLoadButton->SetInteractable(usable);
}

void SettingsPopup::OnCopyIdButtonClicked() {
    Desktop::CopyToClipboard(_playerIDLabel->Text());
    SayInGameVoice("ID Copied to clipboard");
}

Task<> SettingsPopup::OnCloudSaveClick() {
    // Off during the upload, so that a second save or a load cannot be started from here in the
    // middle of it.
    SetCloudButtonsUsable(false);
    try {
        auto saves = SaveManager::Instance();
        // The upload goes ahead only after the local save succeeded. The error thrown here lands
        // in the catch below, which logs it and lets the buttons come back.
        if (!co_await saves->SaveAndWait()) throw Error(ErrorKind::IO, "The game could not be saved for the upload");
        if ((co_await saves->CloudSaveAsync()).IsSuccessful()) SayInGameVoice("Cloud Save Successful");
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }
    SetCloudButtonsUsable(true);
}

void SettingsPopup::OnCloadLoadClick() {
    SaveManager::Instance()->CloudLoad(
        0, [](const SaveManager::LoadResult& result) { Log::Info("Cloud Attempt Result:" + result.ToString()); });
}

Task<> SettingsPopup::OnStoreLoginButtonClicked() {
    _storeLoginButton->SetInteractable(false);
    // Periodic saves must not run while the login changes and the local file is saved and
    // reloaded.
    SaveManager::Instance()->StopPeriodicSaving();
    if (_hasPlatformLogin) co_return co_await UnlinkAndResumeSaving();

    // Carried out of the handler because C++ does not allow co_await inside a catch block, and the
    // recovery below has to wait for the account.
    std::optional<Error> failure;
    try {
        co_await Link();
    } catch (...) {
        failure = Error::Current();
    }
    // Link has already resumed saving or reported its own failure, so only an exception needs the
    // steps below.
    if (!failure) co_return;
    SaveManager::Instance()->StartPeriodicSaving();
    co_await UpdatePlatformLoginState(true);
    ZTLogger::LogNonFatalException("Nonfatal login error", *failure);
    Prompt("Login Failure", failure->ToString());
}

Task<> SettingsPopup::Link() {
    auto saves = SaveManager::Instance();
    _storeLoginButtonLabel->SetText("Linking");
    GPGSLinkResultOrFailure link = co_await ZTPlayFabGooglePlayLogin::LinkAsync();
    if (!link.IsSuccessful()) {
        _storeLoginButtonLabel->SetText("Failure");
        Prompt("Link Failure", ToText(link.Error));
        // A refused link leaves the account as it was, so saving can go on.
        saves->StartPeriodicSaving();
        co_return;
    }

    // Reloading a file that lacks the latest play would lose it.
    if (co_await saves->SaveAndWait()) {
        SaveManager::LoadResult reload = co_await saves->LoadAsync(SaveLocation::Local);
        // A link whose reload fails is taken back, and saving resumes only if that unlinking
        // succeeds.
        if (!reload.IsSuccessful) co_return co_await UnlinkAndResumeSaving();
    }
    saves->StartPeriodicSaving();
    co_await UpdatePlatformLoginState(true);
}

Task<> SettingsPopup::UnlinkAndResumeSaving() {
    // After a failed unlink periodic saving stays stopped, as the prompt tells the player.
    if (co_await Unlink()) SaveManager::Instance()->StartPeriodicSaving();
}

Task<bool> SettingsPopup::Unlink() {
    _storeLoginButtonLabel->SetText("Unlinking");
    GPGSUnlinkResultOrFailure unlink = co_await ZTPlayFabGooglePlayLogin::UnlinkAsync();
    if (unlink.IsSuccessful()) {
        // Asks the service anew, so that the label turns from \"Unlinking\" to the state the
        // account now has.
        co_await UpdatePlatformLoginState(true);
    } else {
        _storeLoginButtonLabel->SetText("Failure");
        Prompt("Unlink Failure", Format("Saving Is Disabled. Error: {0}", unlink.Error));
    }
    co_return unlink.IsSuccessful();
}

Task<> SettingsPopup::UpdatePlatformLoginState(bool forceRequest) {
    // Turned on again only at the very end, so an account request that fails leaves the button off
    // with the error as its label.
    _storeLoginButton->SetInteractable(false);
    auto cloud = CloudManager::Instance();
    if (forceRequest) {
        // Cleared before the waits, so that a failed request does not leave an outdated login
        // behind.
        _hasPlatformLogin = false;
        std::string playerId = co_await cloud->GetUserIDAsync();
        GetAccountInfoResultOrError account = co_await ZTPlayFabLoginService::GetAccountInfoAsync(playerId);
        if (!account.IsSuccessful()) {
            _storeLoginButtonLabel->SetText(account.Error());
            // A player who kept the cloud out of their privacy choices hears nothing of a login they declined.
            if (!cloud->HasConsent()) co_return;
            try {
                // This call may throw, and the catch keeps a failed announcement from ending the
                // caller's routine.
                SayInGameVoiceOrThrow("Could not log in to cloud", 5);
            } catch (...) {
                ZTLogger::LogNonFatalException("Could not show login error to player", Error::Current());
            }
            co_return;
        }
        // An account without a games player ID counts as not linked.
        _hasPlatformLogin = !account.Result->GameServicesPlayerId.empty();
    } else {
        _hasPlatformLogin = co_await cloud->HasPlatformLoginLinkAsync();
    }
    _storeLoginButtonLabel->SetText(_hasPlatformLogin ? "Unlink" : "Link");
    _storeLoginButton->SetInteractable(true);
}

} // namespace zt
