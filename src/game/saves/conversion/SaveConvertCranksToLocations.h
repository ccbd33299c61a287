/*
 * Keeps an old one-plant save in memory as one record and offers it piece by piece in the newer
 * layout, so the file itself may be deleted once the object exists.
 */
#pragma once

#include "game/core/GameFeaturesSavedProperites.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/legacy/LegacyLocations.h"

namespace zt {

// Enough to declare the getters, but code that calls them needs the full definitions.
class IUpgrade;
struct ScientistManagerSavedProperties;
struct TriviaSavedProperties;

// 0.3 to 0.4: the one plant becomes location 0. Each getter builds a new record, and throws if a list is missing.
class SaveConvertCranksToLocations {
public:
    // Throws if a root key that the step reads is absent or null.
    explicit SaveConvertCranksToLocations(std::string_view rawFileString);

    Legacy::V04::LocationsManagerSavedProperties GetLocationsManagerSavedProperties() const;
    GameFeaturesSavedProperites GetGameFeatures() const;
    BigDouble GetClaimedPrestigePoints() const { return _legacyData.ClaimedPrestigeData.Value.ToBigDouble(); }
    BigDouble GetNobels() const { return _legacyData.NobelsData.Value.ToBigDouble(); }
    std::vector<std::shared_ptr<IUpgrade>> GetInventions() const;
    ScientistManagerSavedProperties GetScientistManagerSavedProperties() const;
    TriviaSavedProperties GetTriviaSavedProperties() const;
    HistoricalStatsSavedProperties GetHistoricalStatsSavedProperties() const;
    DateTime GetSaveTime() const { return _legacyData.SaveTimeData.Value.ToDateTime(); }

private:
    Legacy::V04::PowerPlantSavedProperties GetPowerPlant() const;

    // Filled once by the constructor; the getters are const and only read it.
    Legacy::OnlyCrankPlant::SaveFileCranksOnly _legacyData;
};

} // namespace zt
