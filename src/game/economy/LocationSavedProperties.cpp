/*
 * Lists the members that make up the saved records of a location and of the locations manager. A
 * new member has to be named here to be described with the rest.
 */
#include "game/economy/LocationSavedProperties.h"

#include "game/city/ConsumerManagerSavedProperties.h"
#include "game/economy/ISaveable.h"
#include "game/lab/LabSavedProperties.h"
#include "game/plant/PowerPlantSavedProperties.h"

namespace zt {

void LocationSavedProperties::Describe(Fields& fields) {
    FIELDS(ID, LocationsSaveablesByType, PowerPlantSavedProperties, LabSavedProperties, Consumers, Money,
           ResearchCurrency, UnclaimedPrestigePoints, ZTResources, LastSave);
}

void LocationsManagerSavedProperties::Describe(Fields& fields) { FIELDS(ActiveLocation, Locations); }

} // namespace zt
