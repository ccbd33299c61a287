/*
 * Holds the staff's save data as plain records, one per scientist, gathered in a single map.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

struct ScientistSavedProperties {
    static constexpr int NOWHERE = -1;

    void Describe(Fields& fields) { FIELDS(ProrotypeUID, IsHired, IsActive, Level, CurrentLocationID); }

    std::string ProrotypeUID;
    bool IsHired = false;
    bool IsActive = false;
    int Level = 0;
    // A fresh record starts at NOWHERE, so it names no location at all.
    int CurrentLocationID = NOWHERE;
};

struct ScientistManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(Scientists); }

    // By prototype UID. The records are the scientists' own.
    OrderedMap<std::string, std::shared_ptr<ScientistSavedProperties>> Scientists;
};

} // namespace zt
