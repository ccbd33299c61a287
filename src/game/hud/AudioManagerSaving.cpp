/*
 * Loads and stores the player's tracks and volumes, and repairs the two files that hold them. Load
 * tries each file, then its backup, and deletes both copies if neither can be read, so that the
 * game starts with what it has in memory. TryLoadRecord gives the loaders a common rule: a failure
 * is logged, told to the player and returned as false, while a missing record counts as success.
 * Saving catches its own errors too, and treats the two files differently when a write fails.
 */
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/hud/AudioManager.h"
#include "game/hud/AudioSavedProperties.h"
#include "game/hud/DialogueService.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"

namespace zt {

namespace {

using SaveFileType = SaveManager::SaveFileType;

constexpr char BACKUP_FAILED[] = "Backup failed to load as well. Deleting both files";

void Say(std::string line) {
    // Without a dialogue service the line is dropped. The answer is not awaited, since the service
    // itself holds the line until the start-up has ended.
    if (auto dialogue = DialogueService::Instance()) dialogue->TryShowBasicMessage(std::move(line));
}

// False, once the player has been told, if the file could not be read. An absent record is no failure.
template <class Record, class Apply>
bool TryLoadRecord(const SaveFile& file, const char* failureLine, Apply apply) {
    auto loaded = ES3Helper::TryLoadSafe<Record>(Record::Key, file);
    if (loaded.Exception) {
        ZTLogger::LogExceptionWithoutCallbacks(*loaded.Exception);
        Say(failureLine);
        return false;
    }
    // For an absent record nothing is applied, and the values already in memory stand.
    if (loaded) apply(*loaded.Value);
    return true;
}

bool SwitchToBackup(SaveFileType file) {
    // This only swaps the files; reading the result is left to the caller.
    if (!SaveManager::Instance()->TrySwitchToBackup(file)) return false;
    ZTLogger::LogNonFatalException("Backup transfer successfull, attempting load again");
    return true;
}

void DeleteBothFiles(SaveFileType file, std::string_view report, std::string title, std::string text) {
    // The flag picks the copy: false for the main file, true for the backup. The whole file goes,
    // with whatever other records it holds.
    bool deletedMain = SaveManager::Instance()->TryDeleteSaveFileType(file, false);
    bool deletedBackup = SaveManager::Instance()->TryDeleteSaveFileType(file, true);
    ZTLogger::LogNonFatalException(Format(report, deletedMain, deletedBackup));
    // The popup is a courtesy. If it cannot be opened, the error is logged and the load goes on.
    try {
        MessagePromptPopup::Instance()->Open(std::move(title), std::move(text), MessagePromptType::OK);
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }
}

void LogSaveTrouble(std::string message) {
    ZTLogger::LogExceptionWithoutCallbacks(Error(ErrorKind::InvalidOperation, std::move(message)));
}

} // namespace

void AudioManager::Load() {
    if (!TryLoadPurchasedMusicItems()) RecoverItemsFile();
    if (!TryLoadGamePreferences()) RecoverPreferencesFile();
    // This is set even when a file could not be recovered. From here on SavePurchasedMusic writes
    // what is in memory without reading the file first.
    _hasLoaded = true;
}

bool AudioManager::TryLoadPurchasedMusicItems() {
    return TryLoadRecord<PurchasedMusicSavedProperties>(
        ES3Helper::PurchasedItemsSettings(),
        "Failed to load purchased tracks. This error has been reported to the dev.", [this](const auto& record) {
            // The record replaces the set instead of joining it. Tracks unlocked before the load
            // are not lost by that, as the unlocking methods have already merged them into the
            // file.
            _purchasedTracksUIDs = record.PurchasedTracksUIDs;
            // Purchases are added to the available tracks, which keep the starting ones from
            // TakeInTracks.
            for (const std::string& uid : _purchasedTracksUIDs) _availableTracksUIDs.Add(uid);
        });
}

bool AudioManager::TryLoadGamePreferences() {
    SaveFile file = ES3Helper::GamePreferencesSettings();
    bool loadedTracks = TryLoadRecord<TrackPreferencesSavedProperties>(
        file, "Failed to load track preferences. This error has been reported to the dev.",
        [this](const auto& record) { _activeTracksUIDs = record.ActiveTrackssUIDs; });
    // Both records share one file, so after a failure with the first the second is not tried. Once
    // the backup is in place, both are read again from the beginning.
    if (!loadedTracks) return false;

    return TryLoadRecord<AudioVolumePreferencesSavedProperties>(
        file, "Failed to load track volume. This error has been reported to the dev.", [this](const auto& record) {
            // Set is used on the observables, not a plain assignment, because other code may be
            // listening to the volumes.
            LastMusicVolume.Set(record.LastMusicVolume);
            LastSoundFXVolume.Set(record.LastSoundFXVolume);
            IsMusicHardMuted.Set(record.IsMusicHardMuted);
            IsSoundFXHardMuted.Set(record.IsSoundFXHardMuted);
        });
}

void AudioManager::RecoverItemsFile() {
    ZTLogger::LogNonFatalException("Purchased items might be corrupted, attempting backup.");
    if (SwitchToBackup(SaveFileType::Items)) {
        // The backup gets a single attempt; if it fails as well, both copies are removed below.
        if (TryLoadPurchasedMusicItems()) return;
        ZTLogger::LogNonFatalException(BACKUP_FAILED);
    }
    DeleteBothFiles(SaveFileType::Items,
                    "After items file failed to load, deleted main items file: {0}, deleted backup items file: {1}",
                    "Issue loading unlocked music.",
                    "The items file that is used to mark some unlocked premium items has been corrupted and needs to "
                    "be refreshed. If you lost any important items, please reach out to the dev.");
}

void AudioManager::RecoverPreferencesFile() {
    ZTLogger::LogNonFatalException("Preferences file might be corrupted, attempting backup.");
    // The second half runs only after a successful switch, so the same damaged file isn't read
    // twice.
    if (SwitchToBackup(SaveFileType::Preferences) && TryLoadGamePreferences()) return;
    ZTLogger::LogNonFatalException(BACKUP_FAILED);
    DeleteBothFiles(SaveFileType::Preferences,
                    "After preferences file failed to load, deleted main preferences file: {0}, deleted backup "
                    "preferences file: {1}",
                    "Issue loading preferences.",
                    "If you're missing on your favorite music, click the Gramophone to set it again. This is being "
                    "looked at by the dev.");
}

void AudioManager::Save() {
    SavePreferences();
    SavePurchasedMusic();
}

void AudioManager::SavePreferences() {
    // The records are copies of the current values, and a failed write leaves the values in memory
    // untouched for the next Save.
    TrackPreferencesSavedProperties tracks{_activeTracksUIDs};
    AudioVolumePreferencesSavedProperties volumes{LastMusicVolume.Value(), LastSoundFXVolume.Value(),
                                                  IsMusicHardMuted.Value(), IsSoundFXHardMuted.Value()};
    try {
        ES3Helper::SaveGamePreferences(TrackPreferencesSavedProperties::Key, tracks);
        ES3Helper::SaveGamePreferences(AudioVolumePreferencesSavedProperties::Key, volumes);
        return;
    } catch (...) {
        Error error = Error::Current();
        ZTLogger::LogExceptionWithoutCallbacks(error);
        // A disk that refuses to write says nothing about the file, which must not be replaced or deleted for it.
        if (error.TypeName() == ErrorKind::IO) return;
    }

    // Any error other than a disk error is taken as a sign of a damaged file. The backup takes its
    // place if possible; otherwise the main file alone is deleted, so that a later save can begin
    // afresh.
    if (SaveManager::Instance()->TrySwitchToBackup(SaveFileType::Preferences)) {
        LogSaveTrouble("Non breaking: saving of preferences failed but backup loaded");
        Say("Preferences file was corrupted but backup was successfully loaded");
    } else {
        SaveManager::Instance()->TryDeleteSaveFileType(SaveFileType::Preferences, false);
        LogSaveTrouble("Non breaking: saving of preferences and backup failed. Deleted preferences file");
    }
}

void AudioManager::SavePurchasedMusic() {
    try {
        PurchasedMusicSavedProperties record;
        // Until the load, the file knows of tracks that this run doesn't.
        if (!_hasLoaded) record = ES3Helper::LoadPurchasedItems(PurchasedMusicSavedProperties::Key, record);
        // If the file lists track A and B is unlocked before the load, A and B are both written.
        // If the file can't be read at that point, the exception skips the write and the file
        // stays as it is.
        for (const std::string& uid : _purchasedTracksUIDs) record.PurchasedTracksUIDs.Add(uid);
        ES3Helper::SavePurchasedItems(PurchasedMusicSavedProperties::Key, record);
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }
}

} // namespace zt
