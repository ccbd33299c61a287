/*
 * Moves the running game into the main save file and decides when to do so: on two timers, after
 * an event, on loss of focus and on quitting. Requests pass through SaveGame, which turns them
 * away while saving is forbidden, a load runs or the previous write is unfinished. Otherwise
 * StartWorker takes a snapshot and hands it to a worker, whose callback goes on to FinishSave or
 * ReportFailedWrite and completes _lastSaveTask for those who await it. _es3Lock keeps the
 * worker's write apart from the read for an upload. When focus returns, the time since the last
 * save is credited as idle progression.
 */
#include "game/saves/SaveManager.h"

#include "engine/async/Worker.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/plant/ProgressionData.h"
#include "game/saves/GameVoice.h"
#include "game/saves/SaveTrouble.h"
#include "game/saves/SaveWorker.h"
#include "game/saves/SavedGame.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {
namespace {

constexpr int QUIETLY_SKIPPED_SAVES = 4;
constexpr double SHORTEST_IDLE_MINUTES = 2;
constexpr int SAVED_AGAIN_SECONDS = 4;

// Runs as a routine of its own after a local save that succeeded, so an Error from the upload ends
// in the log and does not touch the outcome of that save.
Task<> UploadQuietly(Ref<SaveManager> saves) {
    try {
        co_await saves->CloudSaveAsync();
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(error);
    }
}

} // namespace

void SaveManager::Describe(Fields& fields) { FIELDS(_savePeriod, _gameFeatures); }

void SaveManager::Awake() {
    Singleton::Awake();
    // Until this is set, IsPreviousSaveRunning answers true: SaveGame would skip its saves and
    // SaveAndWait would not get past its first wait.
    _lastSaveTask.SetResult(false);
    RegisterMandatoryKeys();
    RestoreMissingSideFiles();
}

void SaveManager::Start() {
    StartRoutine(StartPeriodicCloudSave());
    StartRoutine(TellOfUnreadableSettings());
}

Task<> SaveManager::TellOfUnreadableSettings() {
    if (Preferences::Trouble().empty()) co_return;
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    SayInGameVoice(Preferences::Trouble());
}

void SaveManager::OnDestroy() { StopPeriodicSaving(); }

OrderedMap<std::string, StoredValue> SaveManager::GetSavedProperties() const {
    return SavedGame::Capture(*_gameFeatures);
}

bool SaveManager::Save(bool includeCloudSave) {
    SaveGame(includeCloudSave);
    return true;
}

void SaveManager::SaveAfter(std::string unsaved) {
    _unsavedEvent = std::move(unsaved);
    // Counted before the save is asked for, so that a save already under way is told apart. If
    // that one began at 3 and this call makes it 4, FinishSave sees 3 against 4 and keeps the
    // event's name. The next save takes 4 along and may clear it.
    ++_eventsToSave;
    SaveGame(/*includeCloudSave=*/false);
}

Task<bool> SaveManager::SaveAndWait() {
    co_await Until([this] { return !IsPreviousSaveRunning(); });
    // When no save was started, _lastSaveTask still holds the outcome of an older one, which must
    // not be passed off as the answer.
    if (!SaveGame(/*includeCloudSave=*/false)) co_return false;
    co_return co_await _lastSaveTask;
}

bool SaveManager::SaveGame(bool includeCloudSave) {
    if (_isSavingForbidden) return false;
    if (_isLoading) {
        _wasAskedToSaveWhileLoading = true;
        return false;
    }
    if (IsPreviousSaveRunning()) {
        ReportSkippedSave();
        return false;
    }
    try {
        // Leaves before the counter is reset: only a save that gets past this point ends a row of
        // skipped ones.
        if (!LocationsManager::Instance()->ActiveLocation) return false;
        _saveAttemptSinceLast = 0;
        AudioManager::Instance()->Save();
        if (Ref<PurchasedItemsManager> items = PurchasedItemsManager::Instance()) items->RetryRefusedWrite();
        StartWorker(includeCloudSave);
        return true;
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        // A local save passes the error on to its caller. One with an upload only logs it and
        // answers false, which keeps the loop of StartPeriodicCloudSave alive.
        if (!includeCloudSave) throw;
        return false;
    }
}

void SaveManager::StartWorker(bool includeCloudSave) {
    auto results = std::make_shared<std::vector<SaveAttemptResult>>();
    // The snapshot is taken here, before the worker starts, and the rest is copied into the
    // closure. The worker therefore reads no manager and does not need this component to live on.
    auto write = [results, snapshot = GetSavedProperties(), file = MainFile(), fault = KeyWriteFault,
                  mutex = _es3Lock] {
        std::lock_guard lock(*mutex);
        *results = SaveWorker(file, fault).Write(snapshot);
    };
    Completion<bool> saved;
    Workers::Start(std::move(write), [=, events = _eventsToSave, self = Ref(this)](const std::optional<Error>& error) {
        // Completed before the check of self, so that a waiting coroutine is released even if the
        // component is gone. True needs both no exception and success for all the attempts.
        saved.SetResult(!error && AllOf(*results, &SaveAttemptResult::Success));
        if (error) ZTLogger::LogExceptionWithoutCallbacks(*error);
        if (!self) return;
        if (error) {
            self->ReportFailedWrite(*error);
        } else {
            self->FinishSave(*results, includeCloudSave, events);
        }
    });
    _lastSaveTask = saved;
}

// Not in the text of a save's failures: the player is told of a disk that refuses, rather than only the log.
void SaveManager::ReportFailedWrite(const Error& error) {
    // Stays set until a save ends without failures; FinishSave then tells the player that saving
    // works again.
    _isWriteFailing = true;
    if (!_unsavedEvent.empty()) {
        // An event is spoken of even if trouble was shown before, and its name is taken out so
        // that it is told once. Marking the trouble as shown also keeps later plain failures
        // quiet.
        _writeTroubleShown = true;
        return SayInGameVoice(DescribeSaveTrouble(error, std::exchange(_unsavedEvent, {}), _savePeriod));
    }
    if (!std::exchange(_writeTroubleShown, true)) SayInGameVoice(DescribeSaveTrouble(error, "", _savePeriod));
}

void SaveManager::FinishSave(std::vector<SaveAttemptResult> results, bool includeCloudSave, int events) {
    // Only failures remain after this, so an empty list below means that the save went through
    // whole.
    std::erase_if(results, [](const SaveAttemptResult& result) { return result.Success; });
    if (results.empty() && events == _eventsToSave) _unsavedEvent.clear();
    if (results.empty() && std::exchange(_isWriteFailing, false)) SayInGameVoice(SAVED_AGAIN_LINE, SAVED_AGAIN_SECONDS);
    if (!results.empty()) {
        WarnPlayerOnce(
            "Some parts of your progress weren’t saved this time because the game was busy. This could lead to loss of "
            "progress. The dev is looking into this.");
        Error error(ErrorKind::Timeout, SaveWorker::DescribeFailures(results));
        ZTLogger::LogExceptionWithoutCallbacks(error);
        StartRoutine(ServicesBootstrapper::Instance()->SubmitErrorReport(error, ""));
    } else if (includeCloudSave) {
        // Reached only when no key failed, so a save with missing parts does not start an upload.
        Ref<CloudManager> cloud = CloudManager::Instance();
        if (cloud->HasConsent() && cloud->LoginResult.IsSuccessful()) StartRoutine(UploadQuietly(this));
    }
}

void SaveManager::ReportSkippedSave() {
    // Skips 1 to 4 in a row give a log warning. The fifth and later ones are logged as non-fatal
    // exceptions, and the player hears of them through WarnPlayerOnce.
    if (++_saveAttemptSinceLast <= QUIETLY_SKIPPED_SAVES) {
        return Log::Warning(Format("Previous save is still running. Attempts since last: {0}", _saveAttemptSinceLast));
    }
    std::string message = Format(
        "Local save was skipped {0} consecutive times. This could lead to loss of progress. The dev is looking into "
        "this.",
        _saveAttemptSinceLast);
    WarnPlayerOnce(message);
    ZTLogger::LogNonFatalException(message);
}

void SaveManager::WarnPlayerOnce(const std::string& message) {
    if (!std::exchange(_warningMessageShown, true)) SayInGameVoice(message);
}

Task<UpdateUserDataResultOrFailure> SaveManager::CloudSaveAsync() {
    // Lets the upload carry a save that has just been started. Its outcome is not looked at:
    // whatever the file then holds goes up.
    co_await _lastSaveTask;
    std::string text = co_await RunOnWorker([file = MainFile(), mutex = _es3Lock] {
        std::lock_guard lock(*mutex);
        return file.LoadRaw();
    });
    co_return co_await CloudManager::Instance()->CloudSave(SaveDataType::GameProgress, 0, std::move(text));
}

void SaveManager::StartPeriodicSaving() {
    if (_isSavingForbidden || IsSavingPeriodically()) return;
    // Also opens the gate for the cloud loop, which runs from Start on and lets its turns pass
    // while this is false.
    _shouldCloudSave = true;
    _periodicSaveCoroutine = StartRoutine(PeriodicSave(_savePeriod));
    Log::Info("Periodic Saving Enabled");
}

void SaveManager::StopPeriodicSaving() {
    if (!std::exchange(_shouldCloudSave, false)) return;
    _periodicSaveCoroutine.Stop();
    Log::Info("Periodic Saving Disabled");
}

void SaveManager::ForbidSaving() {
    // Bars new saves only; a write already handed to a worker runs to its end.
    _isSavingForbidden = true;
    StopPeriodicSaving();
}

Task<> SaveManager::PeriodicSave(float period) {
    while (true) {
        // The wait comes first, so the first save falls one period after the start. The period is
        // the one passed in when the routine began.
        co_await UnscaledSeconds(period);
        SaveGame(/*includeCloudSave=*/false);
    }
}

Task<> SaveManager::StartPeriodicCloudSave() {
    while (true) {
        co_await UnscaledSeconds(_cloudSavePeriod);
        // A turn that meets a running save is dropped by SaveGame and not made up for; the next
        // comes a full _cloudSavePeriod later.
        if (_shouldCloudSave) SaveGame(/*includeCloudSave=*/true);
    }
}

void SaveManager::OnApplicationQuit() { SaveBeforeLeaving(); }

void SaveManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        m_hasLostFocusBefore = true;
        // A suspended game may be killed, losing the play since the last save, or else be paid that play again as idle.
        SaveBeforeLeaving();
    } else if (m_hasLostFocusBefore && !_isSavingForbidden && !_isLoading) {
        ApplyProgressOfAbsence();
    }
}

// No frame may follow, so this blocks until the file is written.
void SaveManager::SaveBeforeLeaving() {
    // A write still running would make SaveGame skip this one, so it is waited for first. The
    // second wait is for the save started here.
    Workers::Collect(/*wait=*/true);
    if (IsSavingPeriodically() && SaveGame(/*includeCloudSave=*/false)) Workers::Collect(/*wait=*/true);
}

void SaveManager::ApplyProgressOfAbsence() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    if (!locations) {
        return ZTLogger::LogExceptionWithoutCallbacks(
            Error(Format("LocationsManager.Instance is null. Focus is: {0}", true)));
    }
    if (!locations->ActiveLocation) {
        return Log::Info("OnApplication Focus LocationsManager.Instance.ActiveLocation is null. Returning.");
    }
    DateTime lastSave = locations->ActiveLocation->LastSaveTime();
    // A default time means that no save time is known; the difference to now would be an absence
    // of many centuries.
    if (lastSave == DateTime()) return;

    TimeSpan absence = Time::Now() - lastSave;
    // Measured from the last save, not from the loss of focus. 90 seconds are 1.5 minutes and give
    // nothing, while exactly 2 minutes count. A clock that was set back gives a negative absence,
    // which stops here too.
    if (absence.TotalMinutes() < SHORTEST_IDLE_MINUTES) {
        return Log::Info("Not enough time passed for idle progression: " + absence.ToString());
    }
    Log::Info("Enough time passed for idle progression: " + absence.ToString());
    locations->ApplyProgression(absence, FastForwardType::IdleProgression, /*showIdleReport=*/true);
}

} // namespace zt
