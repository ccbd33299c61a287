#include "game/saves/SaveFileValidation.h"

#include "game/core/ZTLogger.h"
#include "game/saves/SaveManager.h"

namespace zt {

SaveFileValidation::SaveFileValidation(const SaveManager& saveManager, SaveFile file)
    : _savemanager(saveManager), _file(std::move(file)) {}

ValidationResult SaveFileValidation::Validate(std::optional<Version> version) const {
    if (!_file.Exists()) return {};
    if (!HasVersionData()) return {.IsExist = true};
    Version fileVersion = GetFileVersion();
    return {.IsExist = true,
            .IsRootStructureValid = IsRootStructureValid(version.value_or(fileVersion)),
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

} // namespace zt
