/*
 * Registers the types of the saves code with the engine's registry, the legacy ones included.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/saves/legacy/LegacyLocations.h"
#include "game/saves/ui/CrashHandlingPrompt.h"
#include "game/saves/ui/PlayerIDField.h"
#include "game/saves/ui/UICloudSlot.h"

namespace zt {

void RegisterSavesTypes(TypeRegistry& types) {
    types.Add<SaveManager, CloudManager, CrashHandlingPrompt, PlayerIDField, UICloudSlot>();
    // The name is a separate string, so renaming the struct in code does not change what is
    // registered.
    types.AddSaved<HistoricalStatsSavedProperties>("HistoricalStatsSavedProperties");
    Legacy::RegisterTypes(types);
}

} // namespace zt
