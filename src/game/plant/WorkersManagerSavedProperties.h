/*
 * Defines the records that carry hired workers between WorkersManager and a save: one per worker,
 * grouped by location.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

struct IWorkerSavedProperties : Record {
    // Indexes the slots of the location's power source; LoadMuscle rejects values outside them.
    int AssignedTurbineIndex = 0;
    int LocationID = 0;
    std::string UID;
};

struct MuscleSavedProperties : IWorkerSavedProperties {
    void Describe(Fields& fields) override;

    std::string PrototypeUID;
    std::string Name;
    // Seconds of cranking left.
    float CurrentEndurance = 0;
    int Level = 1;
};

struct IWorkersSavedProperties : Record {
    // Keyed by location ID. The records are held by their base type, so loading has to cast them
    // back to muscles.
    OrderedMap<int, std::vector<std::shared_ptr<IWorkerSavedProperties>>> WorkersByLocations;
};

struct WorkersManagerSavedProperties : IWorkersSavedProperties {
    static constexpr char KEY[] = "WorkersManagerSavedProperties";
    void Describe(Fields& fields) override;
};

} // namespace zt
