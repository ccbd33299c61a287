/*
 * Fills the type registry by calling the registration function of each subsystem in turn, so a
 * subsystem's types become known here only through its line in the list.
 */
#include "game/GameTypes.h"

#include "platform/PlatformTypes.h"

namespace zt {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterPlatformTypes(types);
    RegisterCoreTypes(types);
    RegisterEconomyTypes(types);
    RegisterPlantTypes(types);
    RegisterCityTypes(types);
    RegisterLabTypes(types);
    RegisterProgressionTypes(types);
    RegisterInventoryTypes(types);
    RegisterWorldTypes(types);
    RegisterSavesTypes(types);
    RegisterHudTypes(types);
    RegisterShopTypes(types);
}

} // namespace zt
