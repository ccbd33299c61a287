#pragma once

#include "game/core/Singleton.h"

namespace zt {

class InventoryItemPrototype;
class UIMenu;

// The popup that presents an item, and leads the player to where it is worn or used.
class RewardGrantedMenu : public Singleton<RewardGrantedMenu> {
public:
    void Describe(Fields& fields) override;

    // The player's very first item can only be inspected, whatever is asked for.
    void Open(const InventoryItemPrototype* inventoryItem, BigDouble amount, bool showInspectButton, bool showOKButton);

private:
    void Awake() override;
    void OnInspect();
    void ShowExclusiveLocations();

    Ref<Image> _rewardIcon;
    Ref<Label> _rewardTypeLabel;
    Ref<Label> _rewardNameLabel;
    Ref<Label> _rewardAmountLabel;
    Ref<GameObject> _rewardStatsList;
    Prefab _rewardStatPrefab;
    Ref<Button> _oKButton;
    Ref<Button> _inspectButton;
    Ref<Button> _exclusiveLocationsTooltipButton;
    Ref<UIMenu> _menu;
    const InventoryItemPrototype* _inventoryItem = nullptr;
};

} // namespace zt
