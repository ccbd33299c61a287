/*
 * Applies and stores the frame rate, shows the privacy state and opens the testers' tools to those
 * the cloud recognises. Start loads the mode before applying it, then draws the privacy icon and
 * binds the buttons, and last starts the account routine, which ends with the tester check.
 * Failures in the preferences or in that check are logged and do not stop the popup from working
 * with its defaults.
 */
#include "game/hud/settings/SettingsPopup.h"

#include "game/core/Analytics.h"
#include "game/core/DeviceTierDetector.h"
#include "game/core/LinkUtils.h"
#include "game/core/PrivacyHelper.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"
#include "platform/Consent.h"
#include "platform/Platform.h"

namespace zt {

namespace {

void DeletePreferencesFile() {
    SaveManager::Instance()->TryDeleteSaveFileType(SaveManager::SaveFileType::Preferences, false);
}

} // namespace

void SettingsPopup::Describe(Fields& fields) {
    FIELDS(_fpsToggle, _playerIDLabel, _storeLoginButtonLabel, _cloudSaveButton, _cloudLoadButton, _storeLoginButton,
           _copyIdButton, _adTvIcon, _privacyConsentGrantedIcon, _privacyConsentDeniedIcon, _betaTestersSection,
           _betaForcePrestigeButton, _betaGrantPrestigeButton, _betaGrantNobelsButton, _betaPrestigeAmountField);
}

void SettingsPopup::Awake() {
    Singleton::Awake();
    // Hidden from the beginning, so that the tools do not show while the cloud has yet to answer.
    _betaTestersSection->SetActive(false);
}

void SettingsPopup::Start() {
    LoadFpsMode();
    // Passing the loaded mode through the setter brings the toggle and the engine's frame rate
    // into line with it, and also writes it back to the preferences.
    SetFpsMode(_fpsMode);
    SetPrivacyIcon();
    // The event reports later changes only, hence the direct call before it for the state at the
    // start.
    Platform::Get().Consent().ConsentUpdated.Subscribe(this, &SettingsPopup::SetPrivacyIcon);
    BindBetaButtons();
    StartRoutine(InitializeAccount());
}

void SettingsPopup::LoadFpsMode() {
    // A low-tier device begins at 30 frames and others at 60. The value is also what remains when
    // nothing is stored or the load throws, as the assignment below is then not reached.
    _fpsMode = DeviceTierDetector::GetTier() == DeviceTier::Low ? FpsMode::_30 : FpsMode::_60;
    try {
        _fpsMode = ES3Helper::GamePreferencesSettings().Load(FPS_MODE, _fpsMode);
    } catch (...) {
        ZTLogger::LogNonFatalException("Non breaking while trying to load FPS mode: ", Error::Current());
        // A file that cannot be read is dropped without asking, whereas a failed save asks the
        // player first.
        DeletePreferencesFile();
    }
}

void SettingsPopup::SetFpsMode(FpsMode fpsMode) {
    _fpsMode = fpsMode;
    _fpsToggle->SetIsOn(fpsMode == FpsMode::_60);
    Application::SetTargetFrameRate(fpsMode == FpsMode::_60 ? 60 : 30);
    try {
        // Saved last, so a failure here costs only the stored choice; the new rate already holds
        // for this run.
        ES3Helper::SaveGamePreferences(FPS_MODE, fpsMode);
    } catch (...) {
        MessagePromptPopup::Instance()->Open("Failed to save FPS mode",
                                             "Your preferences file might be corrupted, would you like to reset it?",
                                             MessagePromptType::YesNo, [](MessagePromptResponse response) {
                                                 if (response == MessagePromptResponse::Yes) DeletePreferencesFile();
                                             });
        ZTLogger::LogNonFatalException("Non breaking while trying to save FPS mode", Error::Current());
    }
}

void SettingsPopup::OpenURL(const std::string& url) {
    Analytics::LogEvent("open_url", "url", url);
    LinkUtils::OpenLink(url);
}

void SettingsPopup::SetPrivacyIcon() {
    _adTvIcon->SetSprite(PrivacyHelper::WillLikelyGetRewardedAds() ? _privacyConsentGrantedIcon
                                                                   : _privacyConsentDeniedIcon);
}

Task<> SettingsPopup::UpdateBetaTestingStatus() {
    // Stays false if the request throws, so a failed check hides the section.
    bool isBetaTester = false;
    try {
        isBetaTester = co_await CloudManager::Instance()->IsBetaTester();
    } catch (...) {
        ZTLogger::LogNonFatalException("Beta Testers Settings Menu Exception", Error::Current());
    }
    _betaTestersSection->SetActive(isBetaTester);
}

void SettingsPopup::BindBetaButtons() {
    // What is no positive number grants nothing.
    auto amount = [this] {
        // Read at the click and not when the buttons are bound, so the grant follows the text in
        // the field at that moment. Text that does not parse counts as 0.
        BigDouble typed = BigDouble::TryParse(_betaPrestigeAmountField->Text()).value_or(0);
        return typed.IsFinite() && typed > 0 ? typed : 0;
    };
    _betaForcePrestigeButton->Clicked.Subscribe(this, [] {
        // Without an active location the click does nothing.
        if (Location* location = LocationsManager::Instance()->ActiveLocation) location->Prestige(true);
    });
    _betaGrantPrestigeButton->Clicked.Subscribe(
        this, [amount] { GameManager::Instance()->IncreaseClaimedPrestigePoints(amount()); });
    _betaGrantNobelsButton->Clicked.Subscribe(this, [amount] { GameManager::Instance()->IncreaseNobels(amount()); });
}

} // namespace zt
