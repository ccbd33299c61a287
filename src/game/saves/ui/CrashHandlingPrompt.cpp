/*
 * Drives the crash prompt: Inject supplies the error to show, one button sends it as a report, and
 * the other replaces the local save with the cloud's. Both buttons start routines, which tell the
 * player how they are getting on through the button's own label.
 */
#include "game/saves/ui/CrashHandlingPrompt.h"

#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {

void CrashHandlingPrompt::Describe(Fields& fields) {
    FIELDS(_emailField, _submitEmailButton, _submitButtonLabel, _cloudLoadButton, _cloudLoadButtonLabel,
           _exceptionLabel);
}

void CrashHandlingPrompt::Start() {
    _submitEmailButton->Clicked.Subscribe(this, [this] { StartRoutine(OnSubmitClick()); });
    _cloudLoadButton->Clicked.Subscribe(this, [this] { StartRoutine(OnCloudLoadAtempt()); });
}

void CrashHandlingPrompt::Inject(std::any content) {
    _injectableContent = std::move(content);
    // The cast gives null for content of another type, so the label then keeps its text. It points
    // into the member, hence the move comes first.
    if (auto* error = std::any_cast<Error>(&_injectableContent)) _exceptionLabel->SetText(error->ToString());
}

Task<> CrashHandlingPrompt::OnSubmitClick() {
    // Disabled before the first wait, so a second click cannot send the report twice.
    _submitEmailButton->SetInteractable(false);
    auto* error = std::any_cast<Error>(&_injectableContent);
    _submitButtonLabel->SetText(error ? "Submitting" : "No Exception");
    if (!error) co_return;

    // Starts as false so that a thrown error and a refused report both end in "Failed".
    bool isSent = false;
    try {
        isSent = co_await ServicesBootstrapper::Instance()->SubmitErrorReport(*error, _emailField->Text());
    } catch (const Error& failure) {
        ZTLogger::LogExceptionWithoutCallbacks(failure);
    }
    _submitButtonLabel->SetText(isSent ? "Success." : "Failed");
}

Task<> CrashHandlingPrompt::OnCloudLoadAtempt() {
    _cloudLoadButtonLabel->SetText("Attempting Load...");
    CloudLoadResult download = co_await CloudManager::Instance()->CloudLoad(SaveDataType::GameProgress, 0);
    // Leaves before the local file is touched, so a failed download costs the player nothing.
    if (!download.IsSuccessful()) {
        Log::Warning(download.Error.ErrorMessage());
        _cloudLoadButtonLabel->SetText(download.TimedOut ? "Time Out" : "Load Failed");
        co_return;
    }

    try {
        co_await SaveManager::Instance()->RestoreMainFile(download.Result);
    } catch (const Error& failure) {
        ZTLogger::LogExceptionWithoutCallbacks(failure);
        _cloudLoadButtonLabel->SetText("Load Failed");
        co_return;
    }
    // Reached only once the file is restored. The game is not reloaded here, hence the request to
    // restart.
    _cloudLoadButtonLabel->SetText("Success");
    MessagePromptPopup::Instance()->Open(
        "Cloud Load",
        "Your cloud load has been loaded and saved locally. Please restart the game by closing the game process and "
        "restarting.",
        MessagePromptType::NoButtons);
}

} // namespace zt
