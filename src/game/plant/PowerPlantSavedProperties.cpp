/*
 * Names the fields that each of the plant's records exposes through Describe; the fuel record also
 * names the AutoBuyAmount it inherits, beside its own CrankJuice.
 */
#include "game/plant/PowerPlantSavedProperties.h"

namespace zt {

void CrankJuiceSavedProperties::Describe(Fields& fields) { FIELDS(CrankJuice, AutoBuyAmount); }

void PowerSourceSavedProperties::Describe(Fields& fields) { FIELDS(Rank, FortifiedTier); }

void LockedTurbineSavedProperties::Describe(Fields& fields) { FIELDS(Index); }

void PowerPlantSavedProperties::Describe(Fields& fields) {
    FIELDS(FuelSavedProperties, PowerSourceSavedProperties, LockedTurbinesSavedProperties);
}

} // namespace zt
