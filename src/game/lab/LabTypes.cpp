/*
 * Makes the laboratory's configuration, components, interface pieces, saved record and click
 * operations known to the type registry, all through one function.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/lab/AutoVialCollector.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/LabSavedProperties.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/VialCollector.h"
#include "game/lab/config/LabConfig.h"
#include "game/lab/config/ScientistConfig.h"
#include "game/lab/ui/LabArea.h"
#include "game/lab/ui/LabManagementMenu.h"
#include "game/lab/ui/LabNavigationButton.h"
#include "game/lab/ui/LabPowerController.h"
#include "game/lab/ui/ResearchHUD.h"
#include "game/lab/ui/ResearchListItem.h"
#include "game/lab/ui/ResearchMenu.h"
#include "game/lab/ui/ScientistArea.h"
#include "game/lab/ui/ScientistListItem.h"

namespace zt {

void RegisterLabTypes(TypeRegistry& types) {
    types.Add<LabConfig, ScientistConfig, ScientistPrototype>();
    types.Add<ScientistManager, Lab, LabManager, VialCollector, AutoVialCollector>();
    types.Add<LabArea, ScientistArea, LabPowerController, ResearchHUD, LabNavigationButton>();
    types.Add<LabManagementMenu, ScientistListItem, ResearchMenu, ResearchListItem>();

    // The name is spelled out instead of being taken from the C++ type, so renaming or moving the
    // struct does not change it. Keep the string as it is when refactoring.
    types.AddSaved<ScientistManagerSavedProperties>("Assets.Scripts.Lab.ScientistManagerSavedProperties");

    types.Operation("OnManagementClick", &Lab::OnManagementClick);
    // Two operations share the name "OnClick"; the class of the member pointer tells them apart.
    types.Operation("OnClick", &LabArea::OnClick);
    types.Operation("OnClick", &LabNavigationButton::OnClick);
}

} // namespace zt
