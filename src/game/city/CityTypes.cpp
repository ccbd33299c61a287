/*
 * Enters the city's assets, components and interface pieces in the type registry, together with
 * the methods that can be called by name. It holds no state; the caller supplies the registry.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/Celestial.h"
#include "game/city/ConsumerAssetsManager.h"
#include "game/city/ConsumerManager.h"
#include "game/city/DayCycle.h"
#include "game/city/TownMap.h"
#include "game/city/ZonePlannerHelper.h"
#include "game/city/config/BuildingsConfig.h"
#include "game/city/config/EmojisConfig.h"
#include "game/city/config/ZoneSettingsAsset.h"
#include "game/city/ui/AddConsumerMenu.h"
#include "game/city/ui/ConsumersField.h"
#include "game/city/ui/EmojiBubble.h"
#include "game/city/ui/InventionAvailableIndicator.h"
#include "game/city/ui/MoneyField.h"
#include "game/city/ui/NewConsumerTaskWidget.h"
#include "game/city/ui/ZTToggleButton.h"
#include "game/city/ui/ZoneUpgradeHint.h"

namespace zt {

void RegisterCityTypes(TypeRegistry& types) {
    // Configuration types. ConsumerAssetsManager loads the first of them by label.
    types.Add<ConsumerPrototype, ZoneSettingsAsset, BuildingsConfig, EmojisConfig>();
    types.Add<ConsumerAssetsManager, ConsumerManager, TownMap, BuildingZone, BuildingContainer, Building, Celestial,
              DayCycle, ZonePlannerHelper>();
    types.Add<AddConsumerMenu, NewConsumerTaskWidget, ConsumersField, MoneyField, ZTToggleButton, EmojiBubble,
              EmojiSliderBubble, InventionAvailableIndicator, ZoneUpgradeHint>();

    // Each string is a key of its own: renaming the C++ method leaves it unchanged, and changing
    // the string breaks whatever looks the operation up by it.
    types.Operation("OnAnimationBuildingUpgradeSpriteSwitch", &Building::OnAnimationBuildingUpgradeSpriteSwitch);
    // Opens the zone's management widget; the unlocking itself is done by AttemptUnlock.
    types.Operation("OnUnlockClick", &BuildingZone::OnUnlockClick);
    // Checks all the conditions again before it pays, so a click on a zone that isn't ready does
    // nothing.
    types.Operation("OnUpgradeClick", &BuildingZone::OnUpgradeClick);
    types.Operation("UpdateSprites", &ZonePlannerHelper::UpdateSprites);
    types.Operation("OnWidgetClicked", &NewConsumerTaskWidget::OnWidgetClicked);
    types.Operation("OnOpenSkillTreeRequested", &AddConsumerMenu::OnOpenSkillTreeRequested);
    types.Operation("OnWidgetModeChangedRequested", &AddConsumerMenu::OnWidgetModeChangedRequested);
    types.Operation("SetSliderValue", &EmojiSliderBubble::SetSliderValue);
}

} // namespace zt
