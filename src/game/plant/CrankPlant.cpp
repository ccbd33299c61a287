/*
 * Runs the base plant's setup, then hands the location to the juice and muscle menus; the juice
 * menu also gets the plant's fuel manager as a CrankEnergyManager.
 */
#include "game/plant/CrankPlant.h"

#include "game/plant/CrankEnergyManager.h"
#include "game/plant/ui/CrankEnergyMenu.h"
#include "game/plant/ui/CrankManagementMenu.h"

namespace zt {

void CrankPlant::Initialize(Location* location) {
    PowerPlant::Initialize(location);
    _objectsToDestroy.at(MenuType::JuiceManagementMenu)
        ->GetComponent<CrankEnergyMenu>()
        ->Initialize(location, FuelManager.As<CrankEnergyManager>());
    _objectsToDestroy.at(MenuType::MuscleManagementMenu)->GetComponent<CrankManagementMenu>()->Initialize(location);
}

} // namespace zt
