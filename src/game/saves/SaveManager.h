#pragma once

#include <mutex>

#include "game/core/Singleton.h"
#include "game/saves/ConversionResult.h"
#include "game/saves/SaveFileValidation.h"
#include "game/saves/cloud/CloudResults.h"

namespace zt {

class GameFeatures;
class SavedGame;
struct HistoricalStatsSavedProperties;
struct SaveAttemptResult;

ZT_ENUM(SaveLocation, Local = 0, Cloud = 1);

// Owns the main save file: saves it, loads it, validates it and keeps the backups. See docs/save-format.md.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr char MAIN_SAVE_FILENAME[] = "SaveFile.es3";
    static constexpr char MAIN_ITEMS_FILENAME[] = "items.es3";
    static constexpr char MAIN_PREFERENCES_FILENAME[] = "preferences.es3";
    static constexpr char BACKUP_SAVE_FILENAME[] = "SaveFile.bak";
    static constexpr char BACKUP_ITEMS_FILENAME[] = "items.bak";
    static constexpr char BACKUP_PREFERENCES_FILENAME[] = "preferences.bak";
    static constexpr char CONVERSION_TEMP_FILENAME[] = "SaveFile-conversion.temp";

    static constexpr char INVENTIONS[] = "Inventions";
    static constexpr char GAME_FEATURES[] = "GameFeatures";
    static constexpr char LOCATION_MANAGER[] = "Locations";
    static constexpr char CLAIMED_PRESTIGE_POINTS[] = "ClaimedPrestigePoints";
    static constexpr char NOBELS[] = "Nobels";
    static constexpr char SCIENTIST_MANAGER[] = "Scientists";
    static constexpr char TRIVIA_MANAGER[] = "Trivia";
    static constexpr char HISTORIC_STATS[] = "HistoricalStats";
    static constexpr char MILESTONES_MANAGER[] = "MilestonesManager";
    static constexpr char INVENTORY_MANAGER[] = "InventoryManager";
    static constexpr char CRAFTING_MANAGER[] = "CraftingManager";
    static constexpr char SHOP_MANAGER[] = "ShopManager";
    static constexpr char ADS_MANAGER[] = "AdsManager";
    static constexpr char SAVE_TIME[] = "SaveTime";
    static constexpr char GAME_VERSION[] = "GameVersion";

    static constexpr Version V_LOCATIONS{0, 4};
    static constexpr Version V_DESERT_TOWER{0, 5};
    static constexpr Version V_FORTIFICATION_MILESTONES{0, 5, 10};
    static constexpr Version V_INVENTORY_CHRISTMAS{0, 6, 40};
    static constexpr Version V_INVENTORY_CHRISTMAS_HASH_FIX{0, 6, 43};
    static constexpr Version V_ZIZUZURARAV{0, 7};
    static constexpr Version V_ZIZUZURARAV_RECIPES_SHOP{0, 7, 10};
    static constexpr Version V_ZIZUZURARAV_RECIPES_RELEASE_CANDIDATE{0, 7, 15};
    static constexpr Version CurrentSaveFileVersion = V_ZIZUZURARAV_RECIPES_RELEASE_CANDIDATE;

    ZT_NESTED_ENUM(SaveFileType, MainSave = 0, Items = 1, Preferences = 2);
    ZT_NESTED_ENUM(SaveComparisonResult, CloudIsAhead = 0, CloudIsBehind = 1, Equal = 2);

    struct LoadResult {
        std::string ToString() const;

        bool IsSuccessful = false;
        std::optional<Error> Exception;
    };
    using LoadCallback = std::function<void(const LoadResult&)>;

    struct SaveFileSummary {
        BigDouble LifetimePrestige;
    };
    struct SaveComparisonSummary {
        SaveComparisonResult Result = SaveComparisonResult::Equal;
        SaveFileSummary LocalFileSummary;
        SaveFileSummary CloudFileSummary;
    };

    void Describe(Fields& fields) override;

    // Saving. A save that is asked for while another runs is dropped.
    bool Save(bool includeCloudSave);
    // A local save after an event that the player must not lose without knowing, named as in "Your prestige": until a
    // save that began after it reaches the disk, a failed one says that this is not saved.
    void SaveAfter(std::string unsaved);
    // Tells the player of a save that the disk refused: the first in the run, or any after SaveAfter.
    void ReportFailedWrite(const Error& error);
    // Waits for a running save, then saves and waits for that one. True if the file holds the present state.
    Task<bool> SaveAndWait();
    bool IsPreviousSaveRunning() const { return !_lastSaveTask.IsDone(); }
    // Every root key with its finished value, in the order of writing.
    OrderedMap<std::string, StoredValue> GetSavedProperties() const;
    // Uploads the main file, as last saved, to slot 0. Throws if there is none.
    Task<UpdateUserDataResultOrFailure> CloudSaveAsync();
    void StartPeriodicSaving();
    void StopPeriodicSaving();
    bool IsSavingPeriodically() const { return _periodicSaveCoroutine.IsRunning(); }
    // For a crash: stops periodic saving, and no save of any kind starts for the rest of the run.
    void ForbidSaving();

    // Loading. The callback is not called when there is nothing to load; LoadAsync then reports a failure.
    Task<> LoadCoroutine(SaveLocation saveType, LoadCallback hasLoadedCallback, int cloudLoadIndex);
    Task<LoadResult> LoadAsync(SaveLocation saveType);
    void CloudLoad(int index, LoadCallback callback);
    static BigDouble GetLifetimePrestigePoints(const HistoricalStatsSavedProperties* historicalProperties);
    static SaveComparisonSummary CompareSaves(const HistoricalStatsSavedProperties* local,
                                              const HistoricalStatsSavedProperties* cloud);

    // Also remembers what the three files hold, for CreateBackups.
    ValidationResult Validate();
    void AddMandatoryKey(Version version, std::string rootKey);
    std::vector<std::string> GetMandatoryRootKeys(Version forVersion) const;
    // Backs the files up as Validate found them. Call it once the load has succeeded.
    void CreateBackups();
    static std::string FileTypeToFileName(SaveFileType fileType, bool isBackup);
    // Fit to play or to convert, as Validate would judge it in the place of the main file.
    bool IsSound(const SaveFile& file) const;
    bool IsBackupSound() const;
    // Copies the file beside itself under a name that says why, and answers that name; none when there is no file.
    static std::optional<std::string> KeepAside(SaveFileType type, bool isBackup, std::string_view reason);
    // Puts the backup, or a sound text, in the place of the main file, and keeps a damaged one aside.
    void RestoreBackup();
    void ReplaceMainFile(std::string_view text);
    bool TrySwitchToBackup(SaveFileType saveFileType);
    bool TryDeleteSaveFileType(SaveFileType saveFileType, bool isBackup);

    static SaveFile MainFile();
    // The main file or its backup is there: the terms were accepted, whatever became of the file since.
    static bool HasBeenPlayed();
    // Under the file lock. Throws if there is no main file.
    std::string GetRawFileString() const;
    // Ends saving for this run, waits for a running save and replaces the main file; the next start reads it.
    Task<> RestoreMainFile(std::string text);

    // Replaces the main file only if every step succeeds.
    ConversionResult ConvertAndSaveFile(std::optional<Version> originalVersion);
    static bool MakeSaveTemp();
    static bool RestoreFromTemp();
    // Wipes the progress of the Christmas event: in the file being converted, or else in the running game.
    void ResetChristmasLocation(bool isFromSaveConversion);

    Event<> LoadingCompleted;
    // Runs on the worker before each attempt to write a key, and fails that attempt by throwing.
    std::function<void(const std::string& key)> KeyWriteFault;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // False if no save was started.
    bool SaveGame(bool includeCloudSave);
    void SaveBeforeLeaving();
    void ReportSkippedSave();
    void StartWorker(bool includeCloudSave);
    // `events` is the count of SaveAfter calls when the snapshot was taken.
    void FinishSave(std::vector<SaveAttemptResult> results, bool includeCloudSave, int events);
    void WarnPlayerOnce(const std::string& message);
    void ApplyProgressOfAbsence();
    Task<> PeriodicSave(float period);
    Task<> StartPeriodicCloudSave();
    Task<> TellOfUnreadableSettings();

    // None when there was nothing to load.
    Task<std::optional<LoadResult>> LoadFromFile();
    Task<std::optional<LoadResult>> LoadFromCloud(int index);
    Task<bool> ConfirmCloudLoad(std::shared_ptr<SavedGame> cloud);
    // Puts the saved game in the place of the running one, which comes back if a manager refuses its record.
    Task<LoadResult> Enter(std::shared_ptr<SavedGame> game);
    void RegisterMandatoryKeys();
    // Before anything writes over them: a side file that is gone comes back from its backup.
    void RestoreMissingSideFiles();
    // Throws if the main file is missing, empty or cannot be read.
    std::string ReadFileToConvert() const;

    float _savePeriod = 15;
    float _cloudSavePeriod = 120;
    Ref<GameFeatures> _gameFeatures;

    Routine _periodicSaveCoroutine;
    bool _shouldCloudSave = false;
    // Answers whether the file was written. Done from the start, as nothing is running then.
    Completion<bool> _lastSaveTask;
    int _saveAttemptSinceLast = 0;
    bool _warningMessageShown = false;
    // A save that the disk refused is told apart from one that the game was too busy for.
    bool _writeTroubleShown = false;
    bool _isWriteFailing = false;
    std::string _unsavedEvent;
    int _eventsToSave = 0;
    bool m_hasLostFocusBefore = false;
    bool _isSavingForbidden = false;
    // From the first hand-over until the loaded location is active, the managers hold a mix of two games.
    bool _isLoading = false;
    bool _wasAskedToSaveWhileLoading = false;

    // Shared with the workers, which may outlive this component.
    std::shared_ptr<std::mutex> _es3Lock = std::make_shared<std::mutex>();
    SaveFile _es3CloudCache = SaveFile::InMemory("The cloud save");
    // The copy of the main file that a conversion works on, while one runs.
    std::optional<SaveFile> _conversionFile;
    std::map<Version, std::vector<std::string>> _mandatoryRootsByVersion;
    OrderedMap<SaveFileType, std::string> _startUpContents;
};

} // namespace zt
