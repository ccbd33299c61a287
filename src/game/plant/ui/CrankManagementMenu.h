/*
 * Declares a menu that is reused from turbine to turbine: Initialize ties it to a location, and
 * each OpenMenu with a turbine points it at that one. The widgets and animations are listed in
 * Describe, while the last four fields are set by the code as it runs.
 */
#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

class AnimationSequencer;
class CrankTurbine;
class IWorker;
class InventoryItemPrototype;
class InventoryItemSlot;
class Location;
class MusclesConfig;
enum class InventoryItemType;

// Hires, upgrades and equips the muscle of one turbine.
class CrankManagementMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;
    // Must be called before the menu opens on a turbine.
    void Initialize(Location* location);

    // The parameter is a Ref<CrankTurbine>.
    void OpenMenu(const std::any& param = {}) override;
    void CloseMenu() override;
    // Opens on a muscle that could use the item, and soon after opens the inventory for that slot.
    void OpenMuscleToEquipMenu(const InventoryItemPrototype* item);
    void HireMuscle();
    void UpgradeMuscle();

private:
    using Animations = std::vector<Ref<AnimationSequencer>>;

    // Null stops listening.
    void ListenTo(IWorker* muscle);
    Task<> ClickSlotShortly(InventoryItemType type);
    void UpdateState();
    void UpdateSliderState(int level);
    void SetMuscleSkin();
    void UpdateButtonStates();
    void ShowChange(const Animations& animations);

    Ref<Button> m_hireMuscleButton;
    Ref<Button> m_upgradeMuscleButton;
    Ref<Label> m_nextMuscleCostLabel;
    Ref<Label> m_upgradeMuscleCostLabel;
    Ref<Label> m_nameLabel;
    Ref<Label> m_enduranceLabel;
    Ref<Label> m_spinBoostLabel;
    Ref<Label> m_levelLabel;
    Ref<Label> m_sliderLevelLabel;
    Ref<Image> _assignedMuscleProtraitImage;
    // Played after a successful UpgradeMuscle; the four lists below answer the muscle's own
    // events.
    Animations UpgradeAnimations;
    Animations SpinBoostUpgradeAnimations;
    Animations SpinBoostDowngradeAnimations;
    Animations MaxEnduranceUpgradeAnimations;
    Animations MaxEnduranceDowngradeAnimations;
    Ref<FilledGraphic> m_levelSlider;
    Ref<GameObject> m_unassignedMuscleView;
    Ref<GameObject> m_assignedMuscleView;
    Ref<GameObject> m_upgradeArea;
    std::vector<Ref<InventoryItemSlot>> _inventorySlots;

    // Kept after closing, so being set does not mean that the menu is open.
    Ref<CrankTurbine> m_associatedTurbine;
    // The muscle that holds this menu's subscriptions, or null. The turbine's muscle may have
    // changed since, so unsubscribing has to go through this one.
    Ref<IWorker> _heardMuscle;
    Ref<MusclesConfig> m_muscleConfig;
    Ref<Location> _location;
};

} // namespace zt
