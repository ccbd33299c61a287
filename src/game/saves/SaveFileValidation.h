#pragma once

#include "base/Version.h"
#include "engine/Prelude.h"
#include "engine/storage/SaveFile.h"

namespace zt {

class SaveManager;

struct ValidationResult {
    bool IsExist = false;
    bool IsRootStructureValid = false;
    bool IsVersionUpToDate = false;
    std::optional<zt::Version> Version;
};

// Judges a main save file by its version and its root keys. One of the current version must also read whole.
class SaveFileValidation {
public:
    SaveFileValidation(const SaveManager& saveManager, SaveFile file);

    // Against the mandatory keys of that version, or of the file's own. A version that is no version is none.
    ValidationResult Validate(std::optional<Version> version = {}) const;
    bool HasVersionData() const;
    // Throws if the stored text is no version.
    Version GetFileVersion() const;
    bool IsRootStructureValid(Version forVersion) const;

    // Of the current version or a later one, or of none that can be read: to be played only if it is whole.
    static bool MustBeWhole(const SaveDocument& document);
    // Written by a later release than this one, whose layout this one cannot know.
    static bool IsFromNewerGame(const ValidationResult& result);
    static bool IsFromNewerGame(const SaveDocument& document);
    // Damaged beyond what conversion mends, or missing.
    static bool IsUnplayable(const ValidationResult& result);

private:
    static Version VersionOf(const SaveDocument& document);
    bool HasMandatoryKeys(const SaveDocument& document, Version forVersion) const;
    // Every record is there, whole; the reason why not is logged.
    bool IsWhole(const SaveDocument& document) const;

    const SaveManager& _savemanager;
    SaveFile _file;
};

} // namespace zt
