#pragma once

#include "engine/storage/SaveFile.h"
#include "game/saves/ConversionResult.h"

namespace zt {

class SaveManager;

// Takes a save through every change of format since its version, one step for each. Some steps load the managers to
// use their rules; the load that follows a conversion replaces what they leave behind.
class SaveConversion {
public:
    // The steps rewrite `file` and add what they grant to `result`.
    SaveConversion(SaveManager& saveManager, SaveFile file, ConversionResult& result);

    void RunFrom(Version version);

private:
    void MovePlantIntoLocation();
    void SpreadConsumersOverZones();
    void AddMilestonesAndPrestigeAbility();
    void AddInventoryShopAndWorkerIds();
    void WriteEmptyInventory();
    void MoveWorkersAndResetChristmas();
    void AddCraftingAndOfferCostTypes();
    void ResetGreaseFortification();
    void EnsureMainLocationWasStarted();
    void WriteVersion(Version version);

    SaveManager& _saveManager;
    SaveFile _file;
    ConversionResult& _result;
};

} // namespace zt
