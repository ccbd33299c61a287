/*
 * Judges whether a save file exists, can be read, has the keys its version demands and is recent
 * enough. Validate opens the file once and passes the parsed document through the version, key and
 * wholeness checks, gathering the outcome in one result. The static functions then interpret such
 * a result, or a document, for callers that must decide whether to play it. Errors of reading
 * become negative answers, except in GetFileVersion, which lets them through.
 */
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

// A file that cannot be parsed, or whose version is absent or unreadable, reports only that it
// exists. The missing version is what IsUnplayable later recognises as damage. The argument
// replaces the file's version only in choosing the mandatory keys.
ValidationResult SaveFileValidation::Validate(std::optional<Version> version) const {
    if (!_file.Exists()) return {};
    // Parsed once: a long save takes milliseconds each time.
    std::optional<SaveDocument> document;
    try {
        document.emplace(_file.Open());
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(error);
        return {.IsExist = true};
    }
    if (!document->Has(SaveManager::GAME_VERSION)) return {.IsExist = true};
    Version fileVersion;
    try {
        fileVersion = VersionOf(*document);
    } catch (const Error& error) {
        // Would end the start-up as a crash, although it is damage like any other.
        ZTLogger::LogExceptionWithoutCallbacks(error);
        return {.IsExist = true};
    }
    // If the save format stood at 5 and the game at 7, files of versions 5 to 7 would be current
    // and have to be whole. A file of version 4 or 8 would be checked for its mandatory keys only.
    bool isCurrent = fileVersion >= SaveManager::CurrentSaveFileVersion && fileVersion <= GameVersion();
    return {.IsExist = true,
            // Defaults for what a current file lacks would be played as the player's progress.
            .IsRootStructureValid =
                HasMandatoryKeys(*document, version.value_or(fileVersion)) && (!isCurrent || IsWhole(*document)),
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

// Throws if the file cannot be opened or its version cannot be parsed.
Version SaveFileValidation::GetFileVersion() const { return VersionOf(_file.Open()); }

// Checks the mandatory keys only, not whether the contents can be read, so it demands less than
// Validate does of a current file.
bool SaveFileValidation::IsRootStructureValid(Version forVersion) const {
    try {
        return _file.Exists() && HasMandatoryKeys(_file.Open(), forVersion);
    } catch (const Error&) {
        return false;
    }
}

// A document without a version counts as version 0. Validate rejects such a document beforehand,
// so the default serves the other callers.
Version SaveFileValidation::VersionOf(const SaveDocument& document) {
    std::string text = document.Has(SaveManager::GAME_VERSION)
                           ? document.Get(SaveManager::GAME_VERSION).As<std::string>()
                           : std::string("0");
    return Version::Parse(text);
}

bool SaveFileValidation::HasMandatoryKeys(const SaveDocument& document, Version forVersion) const {
    return AllOf(_savemanager.GetMandatoryRootKeys(forVersion), [&](const auto& key) { return document.Has(key); });
}

bool SaveFileValidation::IsWhole(const SaveDocument& document) const {
    try {
        // Built only to see whether construction throws; the loaded game is discarded.
        SavedGame whole(document, /*mustBeWhole=*/true);
        return true;
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(Error(ErrorKind::Format, _file.Name() + " is damaged", error));
        return false;
    }
}

bool SaveFileValidation::MustBeWhole(const SaveDocument& document) {
    try {
        return VersionOf(document) >= SaveManager::CurrentSaveFileVersion;
    } catch (const Error&) {
        // An unreadable version is held to the strict rule, so damage to the version cannot excuse
        // damage elsewhere.
        return true;
    }
}

// A result without a version is never called newer, as nothing shows that it is.
bool SaveFileValidation::IsFromNewerGame(const ValidationResult& result) {
    return result.Version && *result.Version > GameVersion();
}

bool SaveFileValidation::IsFromNewerGame(const SaveDocument& document) {
    try {
        return VersionOf(document) > GameVersion();
    } catch (const Error&) {
        return false;
    }
}

// An older file that lacks keys is not ruled out here, since the structure counts only from the
// current save version on. A newer file is held to it too, because IsVersionUpToDate has no upper
// limit.
bool SaveFileValidation::IsUnplayable(const ValidationResult& result) {
    return !result.IsExist || !result.Version || (result.IsVersionUpToDate && !result.IsRootStructureValid);
}

} // namespace zt
