/*
 * Makes the economy's types known to the type registry: managers, config assets, enums, saved
 * types and one operation that is reached by name.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/economy/BoostsManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"

namespace zt {

void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<GameManager, LocationsManager, InventionsManager, ZTResourcesManager, BoostsManager,
              UpgradesNotificationService>();
    types.Add<LocationAsset, LocationUpgradesOverrideSettings, ZTResource, ApplianceInventionPrototype,
              ResearchInvention, InventionLocationSettingsAsset>();
    types.AddEnum<PlantUpgrades>();
    types.AddEnum<ZTResourceTypes>();
    types.AddEnum<RequirementType>();
    types.AddEnum<BoostAttribute>();

    // Saved types are registered under an explicit name. It does not follow the C++ type, so
    // renaming or moving the class leaves it as it is, while editing the string changes the
    // registered name.
    types.AddSaved<LocationsManagerSavedProperties>(
        "Assets.Scripts.Services.Locations.LocationsManagerSavedProperties");
    types.AddSaved<IUpgrade>("Assets.Scripts.Model.IUpgrade");
    types.AddSaved<Invention>("Assets.Scripts.Tree.Invention");

    // Ties the name to the method, so a rename of the method must keep the string for those who
    // use it.
    types.Operation("PauseGame", &GameManager::PauseGame);
}

} // namespace zt
