/*
 * Presents one item in a popup and sends the player on to the menu where it belongs. Open fills in
 * the labels, boosts and buttons before it shows the menu, and keeps the prototype for the button
 * handlers. OnInspect and ShowExclusiveLocations read that prototype, so Open has to come before
 * either of them.
 */
#include "game/inventory/ui/RewardGrantedMenu.h"

#include "game/core/ui/UIManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/BoostFields.h"
#include "game/lab/ui/LabManagementMenu.h"
#include "game/plant/ui/CrankManagementMenu.h"

namespace zt {

void RewardGrantedMenu::Describe(Fields& fields) {
    FIELDS(_rewardIcon, _rewardTypeLabel, _rewardNameLabel, _rewardAmountLabel, _rewardStatsList, _rewardStatPrefab,
           _oKButton, _inspectButton, _exclusiveLocationsTooltipButton);
}

void RewardGrantedMenu::Awake() {
    Singleton::Awake();
    _menu = GetComponent<UIMenu>();
    _oKButton->Clicked.Subscribe(this, [this] { _menu->CloseMenu(); });
    _inspectButton->Clicked.Subscribe(this, &RewardGrantedMenu::OnInspect);
    _exclusiveLocationsTooltipButton->Clicked.Subscribe(this, &RewardGrantedMenu::ShowExclusiveLocations);
}

void RewardGrantedMenu::Open(const InventoryItemPrototype* inventoryItem, BigDouble amount, bool showInspectButton,
                             bool showOKButton) {
    _inventoryItem = inventoryItem;
    _rewardTypeLabel->SetText("Item");
    _rewardNameLabel->SetText(inventoryItem->Name);
    _rewardIcon->SetSprite(inventoryItem->Icon);
    // An amount of 1 leaves the label blank, while 3 shows "x3".
    _rewardAmountLabel->SetText(amount > 1 ? Format("x{0}", amount) : "");
    ShowBoostFields(inventoryItem->Boosts, _rewardStatPrefab, _rewardStatsList, BoostFieldStyle::Big);

    // When the inventory's total is 1 and inspecting is offered, the OK button stays hidden even
    // if the caller asked for it. The total counts the inventory as it is now, so a granted item
    // must have been added before this call. If inspecting is not offered, the OK button follows
    // showOKButton alone, as hiding it too would leave neither button.
    const bool mustInspect = showInspectButton && InventoryManager::Instance()->GetAllItems().TotalItems() == 1;
    _oKButton->SetActive(showOKButton && !mustInspect);
    _inspectButton->SetActive(showInspectButton);
    _exclusiveLocationsTooltipButton->SetActive(!inventoryItem->ExclusiveToLocations.empty());
    _menu->OpenMenu();
}

void RewardGrantedMenu::OnInspect() {
    Ref<UIManager> menus = UIManager::Instance();
    // Both the current menu and this popup are closed before the target opens.
    menus->CloseCurrentlyOpenMenu();
    _menu->CloseMenu();
    // The order matters for an item that supports both types: it goes to the muscle menu. One that
    // supports neither leads to the crafting menu.
    if (_inventoryItem->Supports(CharacterType::Muscle)) {
        menus->GetMenuByType(MenuType::MuscleManagementMenu)
            ->GetComponent<CrankManagementMenu>()
            ->OpenMuscleToEquipMenu(_inventoryItem);
    } else if (_inventoryItem->Supports(CharacterType::Scientist)) {
        menus->GetMenuByType(MenuType::LabStaffMenu).As<LabManagementMenu>()->OpenScientistToEquipMenu(_inventoryItem);
    } else {
        menus->GetMenuByType(MenuType::CraftingMenu)->OpenMenu();
    }
}

void RewardGrantedMenu::ShowExclusiveLocations() {
    std::vector<std::string> names;
    for (const LocationAsset* location : _inventoryItem->ExclusiveToLocations) names.push_back(location->Name);
    // Two locations named A and B give "Exclusive to: A, B".
    ZTTooltip::Instance()->ShowTooltip("Exclusive to: " + Join(names, ", "),
                                       &_exclusiveLocationsTooltipButton->GetObject(), Vec2{0, -0.2f});
}

} // namespace zt
