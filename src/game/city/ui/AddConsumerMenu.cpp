/*
 * Runs the frame of the consumer menu: its controls, the header with the zone's occupancy, and the
 * switch between building consumers and managing a zone. Awake creates the demand and reward
 * fields and binds the controls, most of whose clicks are passed on as events for a listener to
 * answer. OpenMenu may choose a page through a toggle. UpdateState then draws the shared part from
 * the data it is given and leaves the rest to ShowZone, ShowZonesFull or ShowNextConsumer. As it
 * runs again and again, it must neither raise events nor pile up children.
 */
#include "game/city/ui/AddConsumerMenu.h"

#include "game/city/BuildingZone.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/city/ui/InventionAvailableIndicator.h"
#include "game/core/TransformExtensions.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/GameManager.h"
#include "game/hud/ui/FieldWithIconAndSlider.h"

namespace zt {

void AddConsumerMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_zoneHeader, _occupancyCirclesWrapper, _occupancyCirclePrefab, _consumersCounter, _zoneLevelSection,
           _zoneStars, _zoneLeftArrow, _zoneRightArrow, _addConsumerToggle, _manageZoneToggle, _rewardFieldPrefab,
           _demandFieldPrefab);
    FIELDS(_addConsumersSection, _consumerTypeToggleGroup, _consumerToggleList, _consumerTogglePrefab,
           _addConsumerDetailsSection, _addConsumerRewardsLayoutGroup, _addConsumerDemandsLayoutGroup, _buildButton,
           _addConsumerZoneFullSection, _zoneFullMessageLabel, _zoneFullActionButton, _zoneFullActionButtonLabel);
    FIELDS(_manageZoneSection, _manageZoneUpgradesSection, _manageZoneRewardsLayoutGroup, _manageZoneDemandsLayoutGroup,
           _manageZoneDemandsInventionsLayoutGroup, _inventionIndicatorPrefab, _availableInventionIndicatorCount,
           _manageZoneUpgradeButton, _stickyNotesSection, _stickyNotesLabel, _stickyNoteButton, _stickyNoteButtonLabel,
           _stickyNoteRequirementField, _stickyNoteReason);
}

void AddConsumerMenu::Awake() {
    UIMenu::Awake();
    CreateFields();
    BindControls();
}

void AddConsumerMenu::CreateFields() {
    const UISettings& settings = *GameManager::Instance()->UISettings;
    _addConsumerLoadDemandField = AddDemandField(_addConsumerDemandsLayoutGroup, settings.YellowPowerSprite);
    _addConsumerCostDemandField = AddDemandField(_addConsumerDemandsLayoutGroup, CostSprite(RequirementType::Vials));
    // Hidden at first, so that no cost shows before there is a consumer to price.
    _addConsumerCostDemandField->SetActive(false);

    // Has to come before the coin field is added, or that field would be destroyed as well.
    TransformExtensions::DestroyAllChildren(_manageZoneRewardsLayoutGroup);
    _manageZoneRpsRewardField = AddRewardField(_manageZoneRewardsLayoutGroup, CostSprite(RequirementType::Coin), "");
    _manazeZoneLoadDemandField = AddDemandField(_manageZoneDemandsLayoutGroup, settings.YellowPowerSprite);
    _manageZoneCostDemandField = AddDemandField(_manageZoneDemandsLayoutGroup, CostSprite(RequirementType::Vials));
    const ConsumerTypeUISettings* houses = settings.GetConsumerTypeUISettings(ConsumerType::Residential);
    _manageZoneOccupancyDemandField =
        AddDemandField(_manageZoneDemandsLayoutGroup, houses ? houses->TinySprite : Sprite());

    // Made once and kept, so that a refresh can reuse the indicators.
    for (int i = 0; i < _availableInventionIndicatorCount; ++i) {
        Ref<GameObject> indicator = _inventionIndicatorPrefab.Instantiate(_manageZoneDemandsInventionsLayoutGroup);
        _availableInventionIndicators.push_back(indicator->GetComponent<InventionAvailableIndicator>());
    }
}

void AddConsumerMenu::BindControls() {
    _buildButton->Clicked.Subscribe(this, [this] { BuildClicked.Raise(); });
    _zoneLeftArrow->Clicked.Subscribe(this, [this] { ZoneChangeRequested.Raise(-1); });
    _zoneRightArrow->Clicked.Subscribe(this, [this] { ZoneChangeRequested.Raise(1); });
    // The action is read at the moment of the click, so it can be replaced without subscribing
    // again. While none is set, a click does nothing.
    _stickyNoteButton->Clicked.Subscribe(this, [this] {
        if (_stickyNoteButtonAction) _stickyNoteButtonAction();
    });
    // Both listen for turning on only, so the toggle that is being left raises no request of its
    // own.
    _addConsumerToggle->TurnedOn.Subscribe(this, [this] { OnWidgetModeChangedRequested(WidgetMode::AddConsumer); });
    _manageZoneToggle->TurnedOn.Subscribe(this, [this] { OnWidgetModeChangedRequested(WidgetMode::ManageZone); });
    _zoneFullActionButton->Clicked.Subscribe(this, &AddConsumerMenu::OnZoneFullActionClick);
    _manageZoneUpgradeButton->Clicked.Subscribe(this, [this] { ZoneUpgradeRequested.Raise(); });
}

void AddConsumerMenu::OpenMenu(const std::any& param) {
    UIMenu::OpenMenu(param);
    // The cast gives null for an empty parameter or one of another type, and the toggles are then
    // left alone. The ZoneID of the request is not read here.
    if (auto* request = std::any_cast<ConsumerWidgetOpenRequesArgs>(&param))
        _manageZoneToggle->SetIsOn(request->WidgetMode == WidgetMode::ManageZone);
}

void AddConsumerMenu::OnOpenSkillTreeRequested() { _uiManager->GetMenuByType(zt::MenuType::TreeMenu)->OpenMenu(); }

// The page is turned first, so a listener hears of the change of mode before it hears of the
// click.
void AddConsumerMenu::OnZoneFullActionClick() {
    _manageZoneToggle->SetIsOn(true);
    ZoneFullActionButtonClicked.Raise();
}

void AddConsumerMenu::OnUnlockZoneClick() {
    // In this order, since the change of page may move the widget to another zone.
    ZoneUnlockRequested.Raise();
    _addConsumerToggle->SetIsOn(true);
}

void AddConsumerMenu::UpdateState(const NextConsumer& next, const ConstructionPossibleData& possibility,
                                  const BuildingZone& selectedZone, WidgetMode mode) {
    // The toggle is set without notifying, since every refresh comes through here and would
    // otherwise request a mode that is already in force.
    bool isAdding = mode == WidgetMode::AddConsumer;
    (isAdding ? _addConsumerToggle : _manageZoneToggle)->SetIsOnWithoutNotify(true);
    _consumerTypeToggleGroup->SetActive(isAdding);
    _addConsumersSection->SetActive(isAdding);
    _manageZoneSection->SetActive(!isAdding);
    _zoneLeftArrow->SetActive(!isAdding);
    _zoneRightArrow->SetActive(!isAdding);

    _zoneHeader->SetText(selectedZone.GetName());
    UpdateOccupancyVisuals(selectedZone);
    auto [houses, capacity] = selectedZone.GetPlotOccupancy();
    _consumersCounter->SetText(Format("{0}<br>{1}", houses, capacity));
    _zoneLevelSection->SetActive(selectedZone.IsUnlocked.Value());
    // Levels count from 0, so level 0 shows one star and level 2 shows three. A level beyond the
    // number of stars lights them all.
    for (int i = 0; i < static_cast<int>(_zoneStars.size()); ++i)
        _zoneStars[i]->SetActive(i <= selectedZone.Level.Value());

    if (!isAdding) {
        ShowZone(selectedZone);
        return;
    }
    // Any limit at all hides the details and shows the zone-full section instead.
    bool hasRoom = possibility.ZoneConstructionLimits == ZoneConstructionLimits::None;
    _addConsumerDetailsSection->SetActive(hasRoom);
    _addConsumerZoneFullSection->SetActive(!hasRoom);
    // With room but no next consumer neither branch runs, and the details keep what they showed
    // last.
    if (!hasRoom) {
        ShowZonesFull(possibility);
    } else if (next) {
        ShowNextConsumer(*next, possibility);
    }
}

// Draws one circle for each kind of house, filled by its share of the zone's capacity and coloured
// by its prototype. An empty zone has no kinds, so its circles are removed and the division is
// never reached.
void AddConsumerMenu::UpdateOccupancyVisuals(const BuildingZone& zone) {
    OrderedMap<ConsumerPrototype*, int> counts = zone.GetConsumersByPrototypeAndCount();
    std::vector<ConsumerPrototype*> kinds = counts.Keys();
    // The sort is stable, so kinds with equal counts keep the order of the map and do not trade
    // places between refreshes.
    StableSortByDescending(kinds, [&](ConsumerPrototype* kind) { return counts.at(kind); });

    // Each circle also covers the shares before it, so the first lies in front.
    std::vector<Ref<GameObject>> circles = FitChildren(*_occupancyCirclesWrapper, _occupancyCirclePrefab, kinds.size());
    // With a capacity of 10, 5 houses of one kind and 3 of another, the circles are filled to 0.5
    // and 0.8. The second shows only between those two, and the last 0.2 stays free.
    float filled = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        filled += static_cast<float>(counts.at(kinds[i])) / static_cast<float>(zone.GetMaximumCapacity());
        // Counted from the end, because later children are drawn over earlier ones: of three
        // circles, the most common kind takes child 2 and the rarest child 0.
        Ref<FilledGraphic> circle = circles[kinds.size() - 1 - i]->GetComponent<FilledGraphic>();
        circle->SetColor(kinds[i]->UISettings.UIColor);
        circle->SetFillAmount(filled);
    }
}

// The text starts empty. The caller keeps the reference, so that a refresh can write into the same
// field instead of adding another.
AddConsumerMenu::DemandField AddConsumerMenu::AddDemandField(GameObject* group, Sprite icon) const {
    DemandField field = _demandFieldPrefab.Instantiate(group)->GetComponent<FieldWithIconAndSlider>();
    field->Initialize(icon, "");
    return field;
}

Ref<FieldWithIcon> AddConsumerMenu::AddRewardField(GameObject* group, Sprite icon, std::string_view text) const {
    Ref<FieldWithIcon> field = _rewardFieldPrefab.Instantiate(group)->GetComponent<FieldWithIcon>();
    field->Initialize(icon, text);
    return field;
}

// A cost type without settings gives an empty sprite.
Sprite AddConsumerMenu::CostSprite(RequirementType costType) {
    const CostUISettings* settings = GameManager::Instance()->UISettings->GetCostUIsettings(costType);
    return settings ? settings->Sprite : Sprite();
}

// The list is kept by hand: another attribute that is paid every tick has to be added here to be
// treated like these.
bool AddConsumerMenu::IsPaidPerTick(BoostAttribute attribute) {
    return attribute == BoostAttribute::ManhattanBusinessRep || attribute == BoostAttribute::ManhattanScienceRep ||
           attribute == BoostAttribute::ChristmasSantaPoints || attribute == BoostAttribute::ChristmasGrinchPoints;
}

// Reuses the children that are there, so an unchanged count creates and destroys nothing. With 5
// children and a count of 3, the last two are destroyed.
std::vector<Ref<GameObject>> AddConsumerMenu::FitChildren(GameObject& parent, const Prefab& prefab, size_t count) {
    std::vector<Ref<GameObject>> children = parent.Children();
    // Each destroyed child also leaves the local list, so the result has the right length even if
    // the parent lets go of it later.
    for (; children.size() > count; children.pop_back()) children.back()->Destroy();
    while (children.size() < count) children.push_back(prefab.Instantiate(&parent));
    return children;
}

} // namespace zt
