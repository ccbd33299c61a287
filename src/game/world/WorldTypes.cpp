/*
 * Enters the world's types in the type registry, followed by the methods that can be reached by a
 * string name. It keeps no state of its own and changes only the registry it is given.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/economy/config/LocationAsset.h"
#include "game/world/CloudTransition.h"
#include "game/world/ConstrainCamera.h"
#include "game/world/DragCamera.h"
#include "game/world/GameViewManager.h"
#include "game/world/GameViewTransitions.h"
#include "game/world/Interactable.h"
#include "game/world/InteractionController.h"
#include "game/world/LocationDependentSprite.h"
#include "game/world/MapArea.h"
#include "game/world/ParallaxComponent.h"
#include "game/world/SwipeDetector.h"
#include "game/world/christmas/ChristmasSabotageListItem.h"
#include "game/world/christmas/ChsristmasGoalsMenu.h"
#include "game/world/christmas/LocationGuideMenu.h"
#include "game/world/christmas/WorkshopMenu.h"
#include "game/world/envirometer/EnvirometerService.h"
#include "game/world/envirometer/OutsideEnvirometer.h"
#include "game/world/envirometer/ViradizudadoEnvirometerMenu.h"
#include "game/world/envirometer/ViradizudadoEnvirometerWidget.h"
#include "game/world/envirometer/ZizuzuraravBuilding.h"
#include "game/world/manhattan/ManhattanGoalsMenu.h"
#include "game/world/map/MapPopupsService.h"
#include "game/world/map/PopupMapLocation.h"
#include "game/world/map/WorldMap.h"
#include "game/world/ui/EventTimerWidget.h"
#include "game/world/ui/HudAttachment.h"
#include "game/world/ui/LocalViewVisibility.h"
#include "game/world/ui/LocationNavigation.h"
#include "game/world/ui/OverworldLocationMenu.h"

namespace zt {

void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<Interactable, InteractableCharacter, InteractionController, SwipeDetector>();
    // LocationAndSpritePair has no entry of its own: it is a plain struct that
    // LocationDependentSprite holds by value and lists among its fields.
    types.Add<TinyDragCamera, OverworldDragCamera, ConstrainCamera, CameraConstrainBounds, ParallaxComponent,
              LocationDependentSprite>();
    // LocalViewController is not in the list, as it derives from Object and its constructor needs
    // an InteractionController.
    types.Add<GameViewManager, GameViewTransitions, CloudTransition, MapArea>();
    types.Add<MapPopupsService, PopupMapLocationActive, PopupMapLocationLocked, WorldMap>();
    types.Add<EventTimerWidget, LocationNavigation, OverworldLocationMenu>();
    types.Add<HudAttachment, LocalViewVisibility>();
    types.Add<EnvirometerService, OutsideEnvirometer, ViradizudadoEnvirometerMenu, ViradizudadoEnvirometerWidget,
              ZizuzuraravBuilding>();
    types.Add<ChsristmasGoalsMenu, ChristmasSabotageListItem, WorkshopMenu, LocationGuideMenu>();
    types.Add<ManhattanGoalsMenu>();

    // Each name is a string apart from the C++ method. Renaming the method leaves the string
    // valid, but changing the string breaks whatever looks it up. The class comes only from the
    // member pointer, so this entry covers the SetEnabled of Interactable and not that of other
    // components.
    types.Operation("SetEnabled", &Interactable::SetEnabled);
    types.Operation("StartConversation", &InteractableCharacter::StartConversation);
    // This and MoveToCrank take no argument and only raise a request, so a caller can't count on
    // the camera having arrived when they return.
    types.Operation("MoveToLab", &InteractionController::MoveToLab);
    types.Operation("MoveToCrank", &InteractionController::MoveToCrank);
    // Goes straight to the request, without the test for a running switch that Select makes and
    // without the popup's checks on entry.
    types.Operation("OnGoToLocation", &MapArea::OnGoToLocation);
    types.Operation("NextSprite", &ViradizudadoEnvirometerWidget::NextSprite);
    types.Operation("Select", &MapArea::Select);
    types.Operation("Open", &LocationGuideMenu::Open);
}

} // namespace zt
