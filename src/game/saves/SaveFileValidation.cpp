#include "game/saves/SaveFileValidation.h"

#include "game/core/ZTLogger.h"
#include "game/saves/SaveManager.h"
#include "game/saves/SavedGame.h"

namespace zt {
namespace {

Version GameVersion() { return Version::Parse(Application::Version()); }

} // namespace

SaveFileValidation::SaveFileValidation(const SaveManager& saveManager, SaveFile file)
    : _savemanager(saveManager), _file(std::move(file)) {}

ValidationResult SaveFileValidation::Validate(std::optional<Version> version) const {
    if (!_file.Exists()) return {};
    if (!HasVersionData()) return {.IsExist = true};
    Version fileVersion;
    try {
        fileVersion = GetFileVersion();
    } catch (const Error& error) {
        // Would end the start-up as a crash, although it is damage like any other.
        ZTLogger::LogExceptionWithoutCallbacks(error);
        return {.IsExist = true};
    }
    bool isCurrent = fileVersion >= SaveManager::CurrentSaveFileVersion && fileVersion <= GameVersion();
    return {.IsExist = true,
            // Defaults for what a current file lacks would be played as the player's progress.
            .IsRootStructureValid = IsRootStructureValid(version.value_or(fileVersion)) && (!isCurrent || IsWhole()),
            .IsVersionUpToDate = fileVersion >= SaveManager::CurrentSaveFileVersion,
            .Version = fileVersion};
}

bool SaveFileValidation::HasVersionData() const {
    try {
        return _file.KeyExists(SaveManager::GAME_VERSION);
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(error);
        return false;
    }
}

Version SaveFileValidation::GetFileVersion() const {
    return Version::Parse(_file.Load<std::string>(SaveManager::GAME_VERSION, "0"));
}

bool SaveFileValidation::IsRootStructureValid(Version forVersion) const {
    try {
        if (!_file.Exists()) return false;
        SaveDocument document = _file.Open();
        return AllOf(_savemanager.GetMandatoryRootKeys(forVersion), [&](const auto& key) { return document.Has(key); });
    } catch (const Error&) {
        return false;
    }
}

bool SaveFileValidation::IsWhole() const {
    try {
        SavedGame whole(_file.Open(), /*mustBeWhole=*/true);
        return true;
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(Error(ErrorKind::Format, _file.Name() + " is damaged", error));
        return false;
    }
}

bool SaveFileValidation::IsFromNewerGame(const ValidationResult& result) {
    return result.Version && *result.Version > GameVersion();
}

bool SaveFileValidation::IsUnplayable(const ValidationResult& result) {
    return !result.IsExist || !result.Version || (result.IsVersionUpToDate && !result.IsRootStructureValid);
}

} // namespace zt
