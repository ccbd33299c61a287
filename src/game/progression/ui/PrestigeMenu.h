#pragma once

#include "engine/Prelude.h"
#include "game/hud/IResourceCollector.h"
#include "game/progression/ResettableType.h"

namespace zt {

class Location;
class UIMenu;

// Beside the prestige menu's UIMenu: the tab of the location's kind of prestige, and the milestones tab.
class PrestigeMenu : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override;

    void ToggleToPrestigeView() { _prestigeToggle->SetIsOn(true); }
    void ToggleToMilestoneView() { _milestonesButon->SetIsOn(true); }
    void UpdateState();
    // The rows return a frame later.
    void RefreshMilestonesList();

    GameObject* Destination() const override { return _prestigeRateTransform; }
    void OnResourceCollection() override { OpenOnPrestigeTab(); }

private:
    void Start() override;
    Task<> Initialize();
    void SetLocation(Location* location);
    void UpdateMilestonesTab();
    PrestigeType GetPrestigeType() const;
    void ShowTab(bool milestones);
    void OpenOnPrestigeTab();
    void OnOpened();
    void UpdateNormalState();
    void UpdateReverseState();
    Task<> BuildMilestoneRows();
    void OnClaimClicked();
    void OnReversePrestigeClicked();

    Ref<UIMenu> _menu;
    Ref<UIMenu> _confirmationMenu;
    Ref<Image> _locationLogo;
    Ref<GameObject> _prestigeView;
    Ref<GameObject> _reversePrestigeView;
    Ref<GameObject> _milestonesView;
    Ref<Toggle> _prestigeToggle;
    Ref<Toggle> _milestonesButon;
    Ref<Button> _placeholderButton;
    Ref<Label> _unclaimedPointsLabel;
    Ref<Label> _claimedPointsLabel;
    Ref<Label> _lastPrestigeLabel;
    Ref<Label> _formulaLabel;
    Ref<Label> _reverseCostLabel;
    Ref<Label> _nextReverseCostLabel;
    Ref<Button> _claimButton;
    Ref<Button> _reversePrestigeButton;
    Ref<GameObject> _prestigeRateTransform;
    Ref<GameObject> _milestonesListTransform;
    Prefab _milestoneRowPrefab;
    // Explains why the first prestige has to wait.
    Ref<Label> _minimumLabel;
    // The first prestige must earn more than this.
    BigDouble m_minimumPrestigePoints;

    Ref<Location> _location;
    Routine _rowsBuilder;
};

} // namespace zt
