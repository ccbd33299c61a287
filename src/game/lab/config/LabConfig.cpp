/*
 * Describes the laboratory settings of a location, naming the fields that make up the asset.
 */
#include "game/lab/config/LabConfig.h"

#include "game/lab/config/ScientistPrototype.h"

namespace zt {

void LabConfig::Describe(Fields& fields) {
    FIELDS(StartingLabResearchPower, StartingMaxVials, MenuTypesToPrefabs, ExclusiveScientistsOnly,
           ExclusiveInventionsOnly);
}

} // namespace zt
