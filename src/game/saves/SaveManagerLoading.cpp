// SaveManager's loading, from the main file or from a cloud slot.

#include "engine/async/Worker.h"
#include "game/core/GameFeatures.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/LocationsManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/saves/SavedGame.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {
namespace {

// Logs and shows the same message. TryGetUserID returns an explanatory text when there is no
// login, so the popup can be built in that case too.
void ShowCloudLoadFailure(const std::string& message) {
    std::string playerId = CloudManager::Instance()->TryGetUserID();
    ZTLogger::LogNonFatalException("Cloud load failed " + message);
    MessagePromptPopup::Instance()->Open(
        "Cloud load failed", "Error for player ID: " + playerId + "\n the dev is looking into this.\n" + message,
        MessagePromptType::OK);
}

void ShowCloudError(const CloudError& error) {
    // These words are matched against the text that CloudManager::CloudLoad builds for an absent
    // key. Reword one without the other and an empty slot is reported as a failure.
    if (!Contains(error.ErrorMessage(), "does not exist")) return ShowCloudLoadFailure(error.ErrorMessage());
    MessagePromptPopup::Instance()->Open(
        "No cloud load", "No cloud loads found for your player ID " + CloudManager::Instance()->TryGetUserID(),
        MessagePromptType::OK);
}

std::string CloudLoadWarning(const SaveManager::SaveComparisonSummary& comparison) {
    constexpr char PRESTIGE_TAG[] = "<sprite=\"prestige\" index=0>";
    return Format(
        "<color=red>CLOUDS SAVES IS EXPERIMENTAL! Please proceed only if you're feeling adventerous.</color><Br><br>"
        "Your cloud save seems to be behind your local save. Cloud Lifetime{0}:{1}\nLocal Lifetime{2}:{3}\n"
        "Are you sure you would like to overwrite your local save? This cannot be undone.",
        PRESTIGE_TAG, comparison.CloudFileSummary.LifetimePrestige, PRESTIGE_TAG,
        comparison.LocalFileSummary.LifetimePrestige);
}

} // namespace

std::string SaveManager::LoadResult::ToString() const {
    // A result can lack an exception without being a success: a cloud load that the player
    // declined ends that way.
    return IsSuccessful ? "Success" : "Failed: " + (Exception ? Exception->ToString() : "No Exception");
}

// Null and an empty history both give the starting BigDouble. Entries of 5 and 20 give 25.
BigDouble SaveManager::GetLifetimePrestigePoints(const HistoricalStatsSavedProperties* historicalProperties) {
    BigDouble total;
    if (!historicalProperties) return total;
    for (const PrestigeHistoryEntry& entry : historicalProperties->PrestigeHistory) total += entry.Amount;
    return total;
}

SaveManager::SaveComparisonSummary SaveManager::CompareSaves(const HistoricalStatsSavedProperties* local,
                                                             const HistoricalStatsSavedProperties* cloud) {
    using enum SaveComparisonResult;
    // With 120 local and 100 in the cloud the result is CloudIsBehind. A null side counts as an
    // empty history, so a missing local file can still be compared.
    BigDouble localTotal = GetLifetimePrestigePoints(local), cloudTotal = GetLifetimePrestigePoints(cloud);
    return {cloudTotal > localTotal   ? CloudIsAhead
            : cloudTotal < localTotal ? CloudIsBehind
                                      : Equal,
            {localTotal},
            {cloudTotal}};
}

Task<> SaveManager::LoadCoroutine(SaveLocation saveType, LoadCallback hasLoadedCallback, int cloudLoadIndex) {
    std::optional<LoadResult> result;
    if (saveType == SaveLocation::Local) result = co_await LoadFromFile();
    if (saveType == SaveLocation::Cloud) result = co_await LoadFromCloud(cloudLoadIndex);
    // No result means that there is nothing to report: either no main file exists, or the download
    // failed and its popup has been opened. Neither the callback nor the event fires then.
    if (!result) co_return;
    // The callback hears of failures too and runs before the listeners of LoadingCompleted, which
    // is raised on success only.
    if (hasLoadedCallback) hasLoadedCallback(*result);
    if (result->IsSuccessful) LoadingCompleted.Raise();
}

Task<SaveManager::LoadResult> SaveManager::LoadAsync(SaveLocation saveType) {
    LoadResult result;
    // Capturing a local by reference works because the coroutine is awaited before this frame
    // ends. If LoadCoroutine never calls back, as when there is no main file, the caller gets the
    // LoadResult as it was first constructed.
    co_await LoadCoroutine(saveType, [&result](const LoadResult& outcome) { result = outcome; }, 0);
    co_return result;
}

void SaveManager::CloudLoad(int index, LoadCallback callback) {
    // Nothing awaits this routine, so the callback is the caller's only direct way to learn the
    // outcome.
    StartRoutine(LoadCoroutine(SaveLocation::Cloud, std::move(callback), index));
}

Task<std::optional<SaveManager::LoadResult>> SaveManager::LoadFromFile() {
    std::shared_ptr<SavedGame> game;
    try {
        // A missing file is a normal state, such as a first start, and not a failure.
        if (!MainFile().Exists()) co_return std::nullopt;
        SaveDocument document = MainFile().Open();
        // Reads every record before Enter is called, so a file that cannot be read leaves the
        // running game as it was.
        game = std::make_shared<SavedGame>(document, SaveFileValidation::MustBeWhole(document));
    } catch (...) {
        co_return LoadResult{.Exception = Error::Current()};
    }
    co_return co_await Enter(game);
}

Task<std::optional<SaveManager::LoadResult>> SaveManager::LoadFromCloud(int index) {
    CloudLoadResult download = co_await CloudManager::Instance()->CloudLoad(SaveDataType::GameProgress, index);
    if (!download.IsSuccessful()) {
        ShowCloudError(download.Error);
        co_return std::nullopt;
    }

    LoadResult result;
    std::shared_ptr<SavedGame> game;
    try {
        // The download goes into a cache file first, so that it can be opened and checked as a
        // SaveDocument, just like the main file.
        _es3CloudCache.SaveRaw(download.Result);
        SaveDocument document = _es3CloudCache.Open();
        // The next save would drop whatever that version added.
        if (SaveFileValidation::IsFromNewerGame(document)) {
            // Caught just below like any read error, so it ends up in the failure popup.
            throw Error(ErrorKind::Format, "The cloud save was made by a newer version of the game.");
        }
        game = std::make_shared<SavedGame>(document, SaveFileValidation::MustBeWhole(document));
    } catch (...) {
        result.Exception = Error::Current();
    }
    // With no game there is no question to ask, because the && stops first. A "No" leaves the
    // result without an exception, so no failure popup follows.
    if (game && co_await ConfirmCloudLoad(game)) result = co_await Enter(game);
    // Covers both an unreadable download and a refusal that comes back from Enter.
    if (result.Exception) ShowCloudLoadFailure(result.Exception->Message());
    co_return result;
}

Task<bool> SaveManager::ConfirmCloudLoad(std::shared_ptr<SavedGame> cloud) {
    // Lets a save that is still being written finish, so that the comparison sees its totals.
    co_await _lastSaveTask;
    std::shared_ptr<HistoricalStatsSavedProperties> local;
    try {
        // The lambda runs on a worker, so it takes its own copies of the file and the lock handle
        // and does not reach through this object.
        std::optional<StoredValue> stored = co_await RunOnWorker([file = MainFile(), mutex = _es3Lock] {
            std::lock_guard lock(*mutex);
            return file.Exists() ? std::optional(file.Open().Get(HISTORIC_STATS)) : std::nullopt;
        });
        // If nothing was stored, or reading failed, local stays null and CompareSaves treats it as
        // an empty history.
        if (stored) local = stored->As<decltype(local)>();
    } catch (const Error& error) {
        // A damaged local file is a good reason for a cloud load.
        ZTLogger::LogExceptionWithoutCallbacks(error);
    }

    // The popup's callback holds a copy of this completion; setting the result there resumes the
    // await below.
    Completion<MessagePromptResponse> answer;
    MessagePromptPopup::Instance()->Open(
        "Cloud Load Warning!", CloudLoadWarning(CompareSaves(local.get(), &cloud->HistoricalStats())),
        MessagePromptType::YesNo, [answer](MessagePromptResponse response) { answer.SetResult(response); });
    co_return co_await answer == MessagePromptResponse::Yes;
}

Task<SaveManager::LoadResult> SaveManager::Enter(std::shared_ptr<SavedGame> game) {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // Waits out another load or a rebuild of the locations. No await lies between here and the
    // setting of _isLoading, so this coroutine does not give way in between.
    co_await Until([=, this] {
        return !_isLoading && locations->GetLocationLoadState() != LocationsManager::LocationLoadState::InProgress;
    });
    // Kept in memory as the way back, and filled only if a location is active. It has to be taken
    // before HandOver starts to change the managers.
    SaveDocument runningGame("The running game");
    bool isGameRunning = locations->ActiveLocation != nullptr;
    if (isGameRunning) {
        for (const auto& [key, value] : GetSavedProperties()) runningGame.Set(key, value);
    }

    // Every way out but the last leaves this set, so a half-loaded game is never saved.
    _isLoading = true;
    // The error is carried out of the handler because C++ forbids co_await inside a catch block,
    // and the recovery goes on to the await below.
    std::optional<Error> refusal;
    try {
        game->HandOver(*_gameFeatures);
    } catch (...) {
        refusal = Error::Current();
    }
    if (refusal) {
        // Without a running game there is nothing to restore.
        if (!isGameRunning) co_return {.Exception = refusal};
        // From here on, game is the old state, so the locations loaded below match the records
        // that the managers hold.
        game = std::make_shared<SavedGame>(runningGame);
        game->HandOver(*_gameFeatures);
    }
    co_await locations->LoadAllLocationsCoroutine(game->Locations());
    _isLoading = false;

    // Save requests that came in during the load are made good by one save, and the exchange
    // clears the flag so that it does not repeat.
    if (std::exchange(_wasAskedToSaveWhileLoading, false)) SaveGame(/*includeCloudSave=*/false);
    // After a restored game the result is still a failure, with the error that stopped the new
    // one.
    co_return {.IsSuccessful = !refusal, .Exception = refusal};
}

} // namespace zt
