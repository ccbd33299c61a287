// SaveManager's care of the files themselves: validation, backups and raw access.

#include "game/core/ZTLogger.h"
#include "game/saves/SaveManager.h"

namespace zt {
namespace {

SaveFile FileOf(SaveManager::SaveFileType type, bool isBackup = false) {
    return SaveFile::OnDisk(SaveManager::FileTypeToFileName(type, isBackup));
}

// None for a file that is missing or does not parse, and so must not replace a backup.
std::optional<std::string> ReadIfSound(const SaveFile& file) {
    try {
        std::string text = file.LoadRaw();
        // Built only to see whether the text parses. The text itself is returned, so a backup gets
        // what was read and not a rewritten form.
        SaveDocument check(file.Name(), text);
        return text;
    } catch (const Error&) {
        return {};
    }
}

// Turns an Error into a logged false, for callers that answer with a bool. Exceptions of other
// types pass through.
bool Succeeds(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(error);
        return false;
    }
}

} // namespace

SaveFile SaveManager::MainFile() { return FileOf(SaveFileType::MainSave); }

bool SaveManager::HasBeenPlayed() { return MainFile().Exists() || FileOf(SaveFileType::MainSave, true).Exists(); }

std::string SaveManager::FileTypeToFileName(SaveFileType fileType, bool isBackup) {
    switch (fileType) {
    case SaveFileType::MainSave: return isBackup ? BACKUP_SAVE_FILENAME : MAIN_SAVE_FILENAME;
    case SaveFileType::Items: return isBackup ? BACKUP_ITEMS_FILENAME : MAIN_ITEMS_FILENAME;
    case SaveFileType::Preferences: return isBackup ? BACKUP_PREFERENCES_FILENAME : MAIN_PREFERENCES_FILENAME;
    }
    // Reached only by a value outside the enum, since the three cases return.
    throw Error(ErrorKind::InvalidOperation,
                Format("No file name was found for: {0} is backup: {1}", fileType, isBackup));
}

void SaveManager::RegisterMandatoryKeys() {
    for (const char* key :
         {HISTORIC_STATS, GAME_VERSION, TRIVIA_MANAGER, "Lab", SCIENTIST_MANAGER, INVENTIONS, "Muscles",
          "LockedTurbines", "ActiveTurbines", "Consumers", "CrankJuice", NOBELS, "UnclaimedPrestigePoints",
          CLAIMED_PRESTIGE_POINTS, "ResearchCurrency", "Money", SAVE_TIME, GAME_FEATURES}) {
        // Version 0.3 has a list of its own, because some of its keys, such as "Money", are not
        // asked for from 0.4 on.
        AddMandatoryKey({0, 3}, key);
    }

    // From 0.4 on, a version has the keys of the one before it, and some more.
    std::vector<std::string> keys;
    // Adds to the shared list and registers the whole of it, so the calls must go from the oldest
    // version to the newest. 0.4 gets 10 keys, and 0.5 gets those and ADS_MANAGER, which makes 11.
    auto extend = [&](Version version, std::initializer_list<const char*> newKeys) {
        keys.insert(keys.end(), newKeys.begin(), newKeys.end());
        for (const std::string& key : keys) AddMandatoryKey(version, key);
    };
    extend(V_LOCATIONS, {GAME_VERSION, SAVE_TIME, HISTORIC_STATS, TRIVIA_MANAGER, SCIENTIST_MANAGER, INVENTIONS, NOBELS,
                         CLAIMED_PRESTIGE_POINTS, LOCATION_MANAGER, GAME_FEATURES});
    extend(V_DESERT_TOWER, {ADS_MANAGER});
    extend(V_FORTIFICATION_MILESTONES, {MILESTONES_MANAGER});
    extend(V_INVENTORY_CHRISTMAS, {INVENTORY_MANAGER, SHOP_MANAGER});
}

void SaveManager::AddMandatoryKey(Version version, std::string rootKey) {
    // Creates the version's list on first use. A key added twice is kept twice.
    _mandatoryRootsByVersion[version].push_back(std::move(rootKey));
}

std::vector<std::string> SaveManager::GetMandatoryRootKeys(Version forVersion) const {
    Version series(forVersion.Major(), forVersion.Minor());
    auto keys = _mandatoryRootsByVersion.find(series);
    if (keys != _mandatoryRootsByVersion.end()) return keys->second;
    Log::Warning(Format("Root Structure for version: {0} not found", series));
    return {};
}

ValidationResult SaveManager::Validate() {
    // Drops what an earlier call found, so that the backups come from one look at the files. A
    // file that is missing or does not parse gets no entry, and CreateBackups then leaves its old
    // backup alone.
    _startUpContents.clear();
    for (SaveFileType type : EnumValues<SaveFileType>()) {
        if (auto text = ReadIfSound(FileOf(type))) _startUpContents[type] = std::move(*text);
    }
    return SaveFileValidation(*this, MainFile()).Validate();
}

void SaveManager::CreateBackups() {
    // Takes the contents out, so a second call writes nothing until Validate has run again. Errors
    // are caught per file: one backup that fails does not keep the others from being written.
    for (const auto& [type, text] : std::exchange(_startUpContents, {})) {
        try {
            FileOf(type, /*isBackup=*/true).SaveRaw(text);
        } catch (const Error& error) {
            ZTLogger::LogExceptionWithoutCallbacks(Error(ErrorKind::IO, "Failed to Create Backup: " + error.Message()));
        }
    }
}

bool SaveManager::IsSound(const SaveFile& file) const {
    ValidationResult result = SaveFileValidation(*this, file).Validate();
    // A save from a later release may have all the keys asked for and still be unfit, as its
    // layout is unknown here.
    return result.IsRootStructureValid && !SaveFileValidation::IsFromNewerGame(result);
}

bool SaveManager::IsBackupSound() const { return IsSound(FileOf(SaveFileType::MainSave, /*isBackup=*/true)); }

std::optional<std::string> SaveManager::KeepAside(SaveFileType type, bool isBackup, std::string_view reason) {
    std::string name = FileTypeToFileName(type, isBackup);
    SaveFile file = SaveFile::OnDisk(name);
    if (!file.Exists()) return {};
    std::string aside = SaveFile::FreeNameAside(name, reason);
    // Copies and does not move: the original stays in place until the caller overwrites it. An
    // Error from reading or writing goes to the caller.
    SaveFile::OnDisk(aside).SaveRaw(file.LoadRaw());
    Log::Info(Format("Kept {0} as {1}", name, aside));
    return aside;
}

// The backup is read before the main file is touched, so an error in reading it changes nothing.
// Its soundness is not checked here; IsBackupSound answers that beforehand.
void SaveManager::RestoreBackup() { ReplaceMainFile(FileOf(SaveFileType::MainSave, /*isBackup=*/true).LoadRaw()); }

void SaveManager::ReplaceMainFile(std::string_view text) {
    // Must come first. If the copy cannot be made, the error leaves this method before the only
    // damaged original is overwritten.
    KeepAside(SaveFileType::MainSave, /*isBackup=*/false, "damaged");
    MainFile().SaveRaw(text);
}

// Covers the two side files only. The main save comes back through RestoreBackup, which keeps the
// old file aside.
void SaveManager::RestoreMissingSideFiles() {
    for (SaveFileType type : {SaveFileType::Items, SaveFileType::Preferences}) {
        // Otherwise its owner writes a fresh one, which the next backup makes the only copy.
        if (FileOf(type).Exists() || !ReadIfSound(FileOf(type, /*isBackup=*/true))) continue;
        if (TrySwitchToBackup(type))
            Log::Info(FileTypeToFileName(type, false) + " was missing and comes from its backup");
    }
}

bool SaveManager::TrySwitchToBackup(SaveFileType saveFileType) {
    // Its owner found the file damaged, although it may parse.
    _startUpContents.erase(saveFileType);
    // The backup is read before the write begins, so one that cannot be read leaves the present
    // file as it is and gives false.
    return Succeeds([&] { FileOf(saveFileType).SaveRaw(FileOf(saveFileType, /*isBackup=*/true).LoadRaw()); });
}

bool SaveManager::TryDeleteSaveFileType(SaveFileType saveFileType, bool isBackup) {
    // Refused for the backup of the main save as well, whatever isBackup says.
    if (saveFileType == SaveFileType::MainSave) {
        Log::Info("Warning: cannot delete save file as a precaution");
        return false;
    }
    // Otherwise CreateBackups would write the start-up contents of a file just deleted into its
    // backup.
    _startUpContents.erase(saveFileType);
    return Succeeds([&] { FileOf(saveFileType, isBackup).Delete(); });
}

std::string SaveManager::GetRawFileString() const {
    // The mutex is not recursive: calling this with _es3Lock held would block for good.
    // RestoreMainFile reads and writes through MainFile directly for that reason.
    std::lock_guard lock(*_es3Lock);
    return MainFile().LoadRaw();
}

Task<> SaveManager::RestoreMainFile(std::string text) {
    // Whatever state the local file is in, text that does not even parse is no better.
    SaveDocument check("The cloud save", text);
    // Comes after the parse, so a text that is refused leaves saving switched on. It comes before
    // the wait, so no new save can start in between and later write the running game over the
    // restored text.
    ForbidSaving();
    co_await _lastSaveTask;
    // Taken after the last co_await, so the lock is not held while the coroutine is suspended. It
    // keeps out a read for an upload that may still be going on.
    std::lock_guard lock(*_es3Lock);
    KeepAside(SaveFileType::MainSave, /*isBackup=*/false, "replaced");
    MainFile().SaveRaw(text);
}

} // namespace zt
