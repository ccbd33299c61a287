#pragma once

#include "game/city/ConsumerConstructionData.h"
#include "game/city/ConsumerType.h"
#include "game/city/WidgetMode.h"
#include "game/core/ui/UIMenu.h"

namespace zt {

class BuildingZone;
class FieldWithIcon;
class FieldWithIconAndSlider;
class InventionAvailableIndicator;
class ZTToggleButton;
enum class RequirementType;
struct ZoneUpgradePossibleResult;

// Builds consumers on one page and manages a zone on the other. It decides nothing: NewConsumerTaskWidget answers its
// events, and refreshes it every frame while it is open.
class AddConsumerMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    // A ConsumerWidgetOpenRequesArgs chooses the page.
    void OpenMenu(const std::any& param = {}) override;
    void SetConsumerToggles(const std::vector<Ref<ConsumerPrototype>>& prototypes);
    void SetNextConsumerState(const NextConsumer& next);
    void UpdateState(const NextConsumer& next, const ConstructionPossibleData& possibility,
                     const BuildingZone& selectedZone, WidgetMode mode);
    void OnOpenSkillTreeRequested();
    void OnWidgetModeChangedRequested(WidgetMode mode) { WidgetModeChangeRequested.Raise(mode); }

    Event<> BuildClicked;
    Event<ConsumerPrototype*> ConsumerPrototypeChanged;
    // With -1 or +1.
    Event<int> ZoneChangeRequested;
    Event<> ZoneUnlockRequested;
    Event<> ZoneFullActionButtonClicked;
    Event<WidgetMode> WidgetModeChangeRequested;
    Event<> ZoneUpgradeRequested;

private:
    using DemandField = Ref<FieldWithIconAndSlider>;

    void Awake() override;
    void CreateFields();
    void BindControls();
    void OnZoneFullActionClick();
    void OnUnlockZoneClick();
    DemandField AddDemandField(GameObject* group, Sprite icon) const;
    Ref<FieldWithIcon> AddRewardField(GameObject* group, Sprite icon, std::string_view text) const;
    static Sprite CostSprite(RequirementType costType);
    // Its rewards are paid every tick, and shown per second.
    static bool IsPaidPerTick(BoostAttribute attribute);
    // Makes or removes copies at the end until the parent has that many children, and gives them all.
    static std::vector<Ref<GameObject>> FitChildren(GameObject& parent, const Prefab& prefab, size_t count);
    void UpdateOccupancyVisuals(const BuildingZone& zone);

    // The add-consumer page
    void ShowConsumerRewards(const ConsumerConstructionData& next);
    void ShowNextConsumer(const ConsumerConstructionData& next, const ConstructionPossibleData& possibility);
    void ShowZonesFull(const ConstructionPossibleData& possibility);

    // The zone's page
    void ShowZone(const BuildingZone& zone);
    void ShowZoneRewards(const ZoneUpgradePossibleResult& result);
    void ShowUpgradeDemands(const BuildingZone& zone, const ZoneUpgradePossibleResult& result);
    void ShowUnlockRequirement(const BuildingZone& zone);
    // None when every zone that is unlocked is full.
    static Ref<BuildingZone> ZoneWithRoom();

    Ref<Label> _zoneHeader;
    Ref<GameObject> _occupancyCirclesWrapper;
    Prefab _occupancyCirclePrefab;
    Ref<Label> _consumersCounter;
    Ref<GameObject> _zoneLevelSection;
    std::vector<Ref<GameObject>> _zoneStars;
    Ref<Button> _zoneLeftArrow;
    Ref<Button> _zoneRightArrow;
    Ref<Toggle> _addConsumerToggle;
    Ref<Toggle> _manageZoneToggle;
    Prefab _rewardFieldPrefab;
    Prefab _demandFieldPrefab;

    Ref<GameObject> _addConsumersSection;
    Ref<GameObject> _consumerTypeToggleGroup;
    Ref<GameObject> _consumerToggleList;
    Prefab _consumerTogglePrefab;
    Ref<GameObject> _addConsumerDetailsSection;
    Ref<GameObject> _addConsumerRewardsLayoutGroup;
    Ref<GameObject> _addConsumerDemandsLayoutGroup;
    Ref<Button> _buildButton;
    Ref<GameObject> _addConsumerZoneFullSection;
    Ref<Label> _zoneFullMessageLabel;
    Ref<Button> _zoneFullActionButton;
    Ref<Label> _zoneFullActionButtonLabel;

    Ref<GameObject> _manageZoneSection;
    Ref<GameObject> _manageZoneUpgradesSection;
    Ref<GameObject> _manageZoneRewardsLayoutGroup;
    Ref<GameObject> _manageZoneDemandsLayoutGroup;
    Ref<GameObject> _manageZoneDemandsInventionsLayoutGroup;
    Prefab _inventionIndicatorPrefab;
    int _availableInventionIndicatorCount = 3;
    Ref<Button> _manageZoneUpgradeButton;
    Ref<GameObject> _stickyNotesSection;
    Ref<Label> _stickyNotesLabel;
    Ref<Button> _stickyNoteButton;
    Ref<Label> _stickyNoteButtonLabel;
    DemandField _stickyNoteRequirementField;
    // Why a zone whose price is held cannot be unlocked yet.
    Ref<Label> _stickyNoteReason;

    DemandField _addConsumerLoadDemandField;
    DemandField _addConsumerCostDemandField;
    Ref<FieldWithIcon> _addConsumerRpsRewardField;
    DemandField _manazeZoneLoadDemandField;
    DemandField _manageZoneCostDemandField;
    DemandField _manageZoneOccupancyDemandField;
    Ref<FieldWithIcon> _manageZoneRpsRewardField;
    std::vector<Ref<InventionAvailableIndicator>> _availableInventionIndicators;
    OrderedMap<ConsumerType, Ref<ZTToggleButton>> _consumerToggles;
    std::function<void()> _stickyNoteButtonAction;
};

} // namespace zt
