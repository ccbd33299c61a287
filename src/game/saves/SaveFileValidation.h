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

// Judges a main save file by its version and its root keys, without reading their values.
class SaveFileValidation {
public:
    SaveFileValidation(const SaveManager& saveManager, SaveFile file);

    // Against the mandatory keys of that version, or of the file's own.
    ValidationResult Validate(std::optional<Version> version = {}) const;
    bool HasVersionData() const;
    // Throws if the stored text is no version.
    Version GetFileVersion() const;
    bool IsRootStructureValid(Version forVersion) const;

private:
    const SaveManager& _savemanager;
    SaveFile _file;
};

} // namespace zt
