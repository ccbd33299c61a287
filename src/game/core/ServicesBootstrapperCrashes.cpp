/*
 * Turns logged exceptions into the crash prompt and sends the player's error report. A log entry
 * passes the filters in OnLog; the first error to survive them sets _crashed, forbids saving and
 * queues the prompt for the main thread. SubmitErrorReport gathers one event and up to three file
 * uploads, starts them together through Attempt and folds their outcomes into one bool. Errors met
 * on the way are logged as handled or non-fatal, so that they raise no prompt of their own.
 */
#include "engine/async/MainThread.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"
#include "platform/Platform.h"
#include "platform/Reporting.h"

namespace zt {
namespace {

constexpr int ERROR_REPORT_SLOT = -1;

// Harmless errors around rewarded adverts.
constexpr std::array<std::string_view, 5> _admobNoise = {"LocalAdverts", "RewardedAdFailedToLoadCallback",
                                                         "Request Error: No ad to show.",
                                                         "Request Error: The ad request timed out.", "AdLoadException"};

// Lets several requests run side by side: the outcome is kept, and a failure is only logged.
Task<> Attempt(Task<bool> request, Completion<bool> succeeded) {
    // The completion gets a result whether the request returns or throws; without the catch,
    // SubmitErrorReport would wait on an outcome that is not set.
    try {
        succeeded.SetResult(co_await request);
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        succeeded.SetResult(false);
    }
}

Task<bool> SendReportEvent(std::string description, std::string email) {
    // The event gives no result to check: returning at all counts as success, and an exception
    // becomes false in Attempt.
    co_await CloudManager::Instance()->SendEvent("game_rating",
                                                 {{{"Rating", -1}, {"Description", description}, {"Email", email}}});
    co_return true;
}

// The uploads share one slot and differ by type. An unsuccessful result gives false here, a thrown
// error gives false in Attempt.
Task<bool> Upload(SaveDataType type, std::string text) {
    co_return (co_await CloudManager::Instance()->CloudSave(type, ERROR_REPORT_SLOT, text)).IsSuccessful();
}

} // namespace

// Also false while no bootstrapper exists.
bool ServicesBootstrapper::HasCrashed() {
    Ref<ServicesBootstrapper> bootstrapper = Instance();
    return bootstrapper && bootstrapper->_crashed;
}

// Errors of components, routines and workers all arrive here, on the main thread.
void ServicesBootstrapper::OnLog(const LogEntry& entry) {
    if (entry.type != LogType::Exception) return;
    // Comes before the filters, so handled and non-fatal exceptions are marked in a running
    // recording too.
    MarkRecordedSession(entry.message);
    if (entry.handled || IsTopLevelNonFatal(entry.message)) return;
    if (AnyOf(_admobNoise, [&](std::string_view noise) { return Contains(entry.message, noise); })) return;
    ForwardAndPrompt(*entry.error);
}

void ServicesBootstrapper::MarkRecordedSession(const std::string& condition) {
    // The report of a failed marking comes through here too.
    if (std::exchange(_markingSession, true)) return;
    try {
        if (IRecorder& recorder = Platform::Get().Recorder(); recorder.IsRecording()) {
            recorder.SetGlobalEventProperty("managedCrash", "true");
            recorder.TrackCustomEvent(condition, "test");
        }
    } catch (...) {
        ZTLogger::LogNonFatalException("The session recorder's integration failed.", Error::Current());
    }
    // Reached after success and after a caught error alike. A nested call has returned earlier, so
    // only the outer one clears the flag.
    _markingSession = false;
}

// Looks at the first line only: "[NonFatal] x" matches, but a prefix that first appears on the
// second line does not. Without a line break the whole text is the first line.
bool ServicesBootstrapper::IsTopLevelNonFatal(std::string_view condition) {
    std::string_view firstLine = condition.substr(0, condition.find('\n'));
    return firstLine.starts_with(ZTLogger::NON_FATAL_TYPE) || Contains(firstLine, ZTLogger::NON_FATAL_PREFIX);
}

void ServicesBootstrapper::ForwardAndPrompt(const Error& exception) {
    // The prefix test must come first, so that a non-fatal error leaves _crashed alone. The
    // exchange then lets only the first crash through.
    if (Contains(exception.Message(), ZTLogger::NON_FATAL_PREFIX) || std::exchange(_crashed, true)) return;
    // At once, since the rest of this frame could still start a save.
    if (auto saves = SaveManager::Instance()) saves->ForbidSaving();
    // The closure runs later, so it keeps its own copy of the error and checks that the component
    // still exists.
    MainThread::Enqueue([self = Ref(this), exception] {
        if (self) self->FreezeAndShowUI(exception);
    });
}

void ServicesBootstrapper::FreezeAndShowUI(const Error& exception) {
    MessagePromptPopup::Instance()->HandleException(exception, _crashHandlingPrompt, MessagePromptType::NoButtons);
}

Task<bool> ServicesBootstrapper::SubmitErrorReport(Error exception, std::string email) {
    std::vector<Task<bool>> requests;
    // An error while gathering, such as from reading a file, ends the report with false before any
    // request is handed to Attempt.
    try {
        const LoginResultOrFailure& login = CloudManager::Instance()->LoginResult;
        std::string userId = login.IsSuccessful() ? CloudManager::Instance()->TryGetUserID() : "No User ID";
        requests.push_back(
            SendReportEvent(userId + " Version: " + Application::Version() + "\n" + exception.ToString(), email));

        // A file that does not exist is skipped and does not count as a failure: with only the
        // main save present, two requests decide the result.
        if (SaveManager::MainFile().Exists())
            requests.push_back(Upload(SaveDataType::GameProgress, SaveManager::Instance()->GetRawFileString()));
        if (SaveFile file = ES3Helper::GamePreferencesSettings(); file.Exists())
            requests.push_back(Upload(SaveDataType::Settings, file.LoadRaw()));
        if (SaveFile file = ES3Helper::PurchasedItemsSettings(); file.Exists())
            requests.push_back(Upload(SaveDataType::Items, file.LoadRaw()));
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        co_return false;
    }

    std::vector<Completion<bool>> outcomes(requests.size());
    // All requests are started before the first outcome is awaited, so a slow one does not hold
    // back the rest.
    for (size_t i = 0; i < requests.size(); ++i) StartRoutine(Attempt(std::move(requests[i]), outcomes[i]));
    bool allSucceeded = true;
    // Unlike &&, &= evaluates its right side even after a failure, so every outcome is awaited:
    // true, false, true gives false, but only after the third has arrived.
    for (const Completion<bool>& outcome : outcomes) allSucceeded &= co_await outcome;
    co_return allSucceeded;
}

} // namespace zt
