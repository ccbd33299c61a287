#pragma once

#include "base/Version.h"
#include "engine/Prelude.h"

namespace zt {

enum class RequirementType;

struct ConversionResult {
    bool Success = false;
    // False only when every step ran and the final check failed.
    bool KeysValidationSuccess = true;
    bool BackupMade = false;
    bool BackupRestored = false;
    std::string BackupFilename;
    // The text of the save as the conversion last read it.
    std::string LegacyRawString;
    std::optional<Version> FromVersion;
    // None when a step failed.
    std::optional<Version> ToVersion;
    std::vector<std::pair<RequirementType, BigDouble>> ConvertedCurrencies;
    std::vector<std::pair<std::string, BigDouble>> ConvertedItems;
};

} // namespace zt
