#pragma once

#include "engine/Prelude.h"

namespace zt {

struct ConsumerSavedProperties {
    void Describe(Fields& fields) { FIELDS(ProrotypeGUID); }

    // The prototype's UID. Save files spell the key this way.
    std::string ProrotypeGUID;
};

struct BuildingZoneSavedProperties {
    void Describe(Fields& fields) { FIELDS(Id, Level, IsUnlocked, Consumers); }

    int Id = 0;
    int Level = 0;
    bool IsUnlocked = false;
    // In the order they were built.
    std::vector<ConsumerSavedProperties> Consumers;
};

// The mayor's house is not saved.
struct ConsumerManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(BuildingZones); }
    void Reset() { BuildingZones.clear(); }

    std::vector<BuildingZoneSavedProperties> BuildingZones;
};

} // namespace zt
