#pragma once

#include "engine/storage/SaveFile.h"
#include "game/saves/ConversionResult.h"

namespace zt {

struct WorkersManagerSavedProperties;

// The parts of the step to 0.7.
namespace SavedPropertiesConverter {

// Replaces the grant records of the live record with one for each owned product that paid its one-time rewards
// before grants were recorded, so that they do not pay them again. True if it changed the record, which the caller
// saves.
bool RecordGrantsOfOwnedProducts();
void ConvertSkinsToItems(const SaveFile& file, ConversionResult& result);
// The workers of every location's plant, as the 0.6 records that they are. Writes nothing.
WorkersManagerSavedProperties ConvertToWorkersManager(const SaveFile& file);

} // namespace SavedPropertiesConverter
} // namespace zt
