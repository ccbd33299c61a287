/*
 * Lists the fields of a muscle's record, those inherited from the worker's record included, and
 * the map that groups records by location.
 */
#include "game/plant/WorkersManagerSavedProperties.h"

namespace zt {

void MuscleSavedProperties::Describe(Fields& fields) {
    FIELDS(PrototypeUID, UID, AssignedTurbineIndex, Name, CurrentEndurance, Level, LocationID);
}

void WorkersManagerSavedProperties::Describe(Fields& fields) { FIELDS(WorkersByLocations); }

} // namespace zt
