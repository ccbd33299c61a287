/*
 * Declares a row that offers hiring, upgrading, pausing and transferring for one scientist, and
 * shows their level, power and rewards. SetScientist binds the row and subscribes it; after that
 * the button handlers and change events drive it.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class InventoryItemSlot;
class Location;
class Scientist;

// One row of the staff menu.
class ScientistListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetScientist(Location* location, Scientist* scientist);
    bool IsHiredHere() const;
    // UpdateState binds the slots only while IsHiredHere holds, so check that before relying on
    // their content.
    const std::vector<Ref<InventoryItemSlot>>& InventorySlots() const { return _inventorySlots; }

    void OnHire();
    void OnUpgrade();
    void ToggleActivity();
    void OnTransferClick();

private:
    void UpdateState();
    void SetButtonsInteractableState();
    void ShowElsewhere();
    void UpdateSliderState();
    bool IsNextUpgradeUnlocked() const;
    void Resume();

    Ref<Button> m_buyButton;
    Ref<Button> m_activityToggleButton;
    Ref<Button> m_upgradeButton;
    Ref<Button> _transferButton;
    Ref<Image> m_portraitImage;
    Ref<Image> m_activityToggleButtonIcon;
    Sprite m_pauseButtonSprite;
    Sprite m_resumeButtonSprite;
    Ref<Slider> m_levelSlider;
    Ref<Label> m_nameLabel;
    Ref<Label> m_descriptionLabel;
    Ref<Label> m_maxPowerLabel;
    Ref<Label> m_hireCostLabel;
    Ref<Label> m_upgradeButtonLabel;
    Ref<Label> m_sliderLevelLabel;
    Ref<Label> m_levelLabel;
    Ref<Label> _rewardLabel;
    Ref<Label> _scientistActiveElsewhereLabel;
    Ref<Label> _transferCostLabel;
    Ref<GameObject> _inventoryWrapper;
    std::vector<Ref<InventoryItemSlot>> _inventorySlots;
    // Both are set in SetScientist, which must run first, as the state updates and button handlers
    // use them without a null test.
    Ref<Scientist> _scientist;
    Ref<Location> _location;
};

} // namespace zt
