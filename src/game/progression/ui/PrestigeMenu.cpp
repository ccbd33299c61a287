/*
 * Runs the contents of the prestige menu for the active location. Initialize waits for a location,
 * shows it and hooks up the events; SetLocation moves everything over whenever the location
 * changes. UpdateState redraws the figures for the location's kind of prestige, on opening and as
 * the points change, while the milestone rows are rebuilt by a routine of their own. A normal
 * claim is handed to the confirmation menu, whereas a reverse prestige is paid for and carried out
 * here.
 */
#include "game/progression/ui/PrestigeMenu.h"

#include "game/core/Analytics.h"
#include "game/core/GameFeatures.h"
#include "game/core/TransformExtensions.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/TMPTags.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/PrestigeRate.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/progression/ui/MilestoneListItem.h"
#include "game/saves/HistoricalStatsSavedProperties.h"

namespace zt {

namespace {

constexpr char CLAIMED_PRESTIGE_POINTS_TEMPLATE[] =
    "<size=30><sprite=\"prestige\" index=0></size>{0:A0} Prestige Points.";
constexpr char PRESTIGE_FORMULA_TEMPLATE[] =
    "You gain <size=18><sprite=\"prestige\" index=0></size>{0:A0} for each <size=18><sprite=\"money\" "
    "index=0></size>100 you earn";

} // namespace

void PrestigeMenu::Describe(Fields& fields) {
    FIELDS(_menu, _confirmationMenu, _locationLogo, _prestigeView, _reversePrestigeView, _milestonesView,
           _prestigeToggle, _milestonesButon, _placeholderButton);
    FIELDS(_unclaimedPointsLabel, _claimedPointsLabel, _lastPrestigeLabel, _formulaLabel, _reverseCostLabel,
           _nextReverseCostLabel, _claimButton, _reversePrestigeButton, _prestigeRateTransform);
    FIELDS(_milestonesListTransform, _milestoneRowPrefab, _minimumLabel, m_minimumPrestigePoints);
}

void PrestigeMenu::Start() { StartRoutine(Initialize()); }

Task<> PrestigeMenu::Initialize() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    // Must come before the subscriptions below, because their handlers use _location without a
    // null check.
    SetLocation(co_await locations->GetActiveLocationAsync());
    locations->ActiveLocationChanged.Subscribe(this, &PrestigeMenu::SetLocation);
    // What it shows and resets is of the location that is going.
    locations->ActiveLocationChanging.Subscribe(this, [this] { _menu->CloseMenu(); });

    _menu->Opened.Subscribe(this, &PrestigeMenu::OnOpened);
    _claimButton->Clicked.Subscribe(this, &PrestigeMenu::OnClaimClicked);
    _reversePrestigeButton->Clicked.Subscribe(this, &PrestigeMenu::OnReversePrestigeClicked);
    _prestigeToggle->TurnedOn.Subscribe(this, [this] { ShowTab(false); });
    _milestonesButon->TurnedOn.Subscribe(this, [this] { ShowTab(true); });
    _placeholderButton->SetInteractable(false);

    inventions->SubscribeToPlantUpgrades(PlantUpgrades::LocationMilestones, this, &PrestigeMenu::UpdateMilestonesTab);
    inventions->SubscribeToPlantUpgrades(PlantUpgrades::Prestige, this, &PrestigeMenu::OpenOnPrestigeTab,
                                         UpgradeSubscriptionEvent::ShowMe);
    MilestonesManager::Instance()->PendingMilestonesChanged.Subscribe(this, &PrestigeMenu::RefreshMilestonesList);
    // Makes this menu the collector of PrestigeMultiplier rewards: Destination gives their target
    // object, and OnResourceCollection opens the prestige tab.
    ResourceCollectorManager::Instance()->SetResourceTarget(RewardType::PrestigeMultiplier, this);
}

void PrestigeMenu::SetLocation(Location* location) {
    // Without this the points of the old location would go on redrawing the menu. On the first
    // call there is no old location.
    if (_location) _location->UnclaimedPrestigePoints.ChangedWithoutVariables.Unsubscribe(this);
    _location = location;
    _location->UnclaimedPrestigePoints.ChangedWithoutVariables.Subscribe(this, &PrestigeMenu::UpdateState);
    _locationLogo->SetSprite(_location->LocationAsset->Logo);
    ToggleToPrestigeView();
    // Called directly as well, because on the first run the toggle's handler isn't subscribed yet,
    // and because the new location may have the other kind of prestige and so need the other view.
    ShowTab(false);
    UpdateMilestonesTab();
    RefreshMilestonesList();
}

// Runs on the upgrade's event and on a change of location, since the answer depends on the
// location's asset.
void PrestigeMenu::UpdateMilestonesTab() {
    _milestonesButon->SetInteractable(InventionsManager::Instance()->IsPlantUpgradeActive(
        PlantUpgrades::LocationMilestones, UpgradeScope::Either, _location->LocationAsset));
}

PrestigeType PrestigeMenu::GetPrestigeType() const { return _location->LocationAsset->PrestigeSettings->PrestigeType; }

// At most one view is on. A location of the Reverse type shows _reversePrestigeView for false, and
// the milestones view alone for true.
void PrestigeMenu::ShowTab(bool milestones) {
    _prestigeView->SetActive(!milestones && GetPrestigeType() == PrestigeType::Normal);
    _reversePrestigeView->SetActive(!milestones && GetPrestigeType() == PrestigeType::Reverse);
    _milestonesView->SetActive(milestones);
}

void PrestigeMenu::OpenOnPrestigeTab() {
    // The tab is chosen before the menu opens, so it doesn't appear on the milestones first.
    ToggleToPrestigeView();
    _menu->OpenMenu();
}

void PrestigeMenu::OnOpened() {
    // Catches up on changes of the points that UpdateState ignored while the menu was shut.
    UpdateState();
    Analytics::LogEvent("prestige_popup_open",
                        {{"unclaimed_prestige", _location->UnclaimedPrestigePoints.Value().ToDouble()},
                         {"claimed_prestige", GameManager::Instance()->ClaimedPrestigePoints.Value().ToDouble()}});
}

void PrestigeMenu::UpdateState() {
    // The points can change at any time, but the labels are only worth redrawing while they can be
    // seen.
    if (!_menu->IsOpen()) return;
    if (GetPrestigeType() == PrestigeType::Normal) UpdateNormalState();
    if (GetPrestigeType() == PrestigeType::Reverse) UpdateReverseState();
}

void PrestigeMenu::UpdateNormalState() {
    // The two kinds of prestige use different menu heights: index 0 here, 1 in UpdateReverseState.
    _menu->SetHeightByIndex(0);
    const GameManager& game = *GameManager::Instance();
    BigDouble unclaimed = _location->UnclaimedPrestigePoints.Value();
    BigDouble claimed = game.ClaimedPrestigePoints.Value();
    // Only whole points are shown, so 4.9 waiting reads as 4, though the tests below use the exact
    // value.
    _unclaimedPointsLabel->SetText(Format(CLAIMED_PRESTIGE_POINTS_TEMPLATE, BigDouble::Floor(unclaimed)));
    _claimedPointsLabel->SetText(claimed > 0 ? Format(CLAIMED_PRESTIGE_POINTS_TEMPLATE, BigDouble::Floor(claimed))
                                             : Format("<size=30>{0}</size>Prestige", TMPTags::PRESTIGE_POINTS));
    // The text speaks of every 100 earned, hence the factor: a ratio of 0.02 is handed on as 2.
    _formulaLabel->SetText(Format(PRESTIGE_FORMULA_TEMPLATE, FormatPrestigeRate(_location->GetPrestigeRatio() * 100)));
    // With an empty history there is no last entry to read, and the label keeps its text.
    if (const auto& history = game.HistoricalStats->PrestigeHistory; !history.empty())
        _lastPrestigeLabel->SetText("Last Prestige: " + Format("{0:A0} Prestige Points.", history.back().Amount));

    bool hasPrestiged = game.GameFeatures->HasPrestiged.Value();
    // The first prestige has to exceed the minimum, while later ones need one whole point. With a
    // minimum of 10, exactly 10 is too little the first time and 10.5 is enough; afterwards 1 will
    // do.
    bool isEnough = hasPrestiged ? unclaimed >= 1 : unclaimed > m_minimumPrestigePoints;
    _claimButton->SetInteractable(isEnough);
    // The hint shows only while the minimum is what holds back the first prestige.
    _minimumLabel->SetActive(!hasPrestiged && !isEnough);
    _minimumLabel->SetText(Format("Earn more than {0} points for your first prestige", m_minimumPrestigePoints));
}

void PrestigeMenu::UpdateReverseState() {
    _menu->SetHeightByIndex(1);
    // The first argument tells the two prices apart: 0 gives the one OnReversePrestigeClicked
    // charges, 1 the one shown as next.
    BigDouble cost = _location->GetReversePrestigeCost(0, 0);
    BigDouble next = _location->GetReversePrestigeCost(1, 0);
    _reverseCostLabel->SetText(TMPTags::GetCostString(cost, RequirementType::Prestige));
    _reversePrestigeButton->SetInteractable(
        GameManager::Instance()->IsPurchasePossible(ZTResourceTypes::ClaimedPrestige, cost));
    _nextReverseCostLabel->SetText("Next Reset Cost: " + TMPTags::GetCostString(next, RequirementType::Prestige));
}

void PrestigeMenu::RefreshMilestonesList() {
    TransformExtensions::DestroyAllChildren(_milestonesListTransform);
    // Stops a builder that is still waiting for its frame, so that several refreshes in one frame
    // yield one set of rows and not a set for each.
    _rowsBuilder.Stop();
    _rowsBuilder = StartRoutine(BuildMilestoneRows());
}

Task<> PrestigeMenu::BuildMilestoneRows() {
    co_await NextFrame();
    // RefreshMilestonesList is public and may be called before a location is set; the list then
    // stays empty.
    if (!_location) co_return;
    for (MilestonePrototype* milestone :
         MilestonesManager::Instance()->GetMilestonePrototypesForLocation(_location->ID()))
        _milestoneRowPrefab.Instantiate<MilestoneListItem>(_milestonesListTransform)->Initialize(milestone);
}

// Nothing is reset yet: the confirmation menu takes over and carries out the prestige.
void PrestigeMenu::OnClaimClicked() {
    _menu->CloseMenu();
    _confirmationMenu->OpenMenu();
}

void PrestigeMenu::OnReversePrestigeClicked() {
    // The button stays in reach while the menu slides away, when its location may be going.
    if (!_menu->IsOpen() || !LocationsManager::Instance()->ActiveLocation) return;
    // The cost is asked for afresh, not taken from the label, and the location is reset only if
    // the payment succeeds.
    if (GameManager::Instance()->AttemptPurchase(ZTResourceTypes::ClaimedPrestige,
                                                 _location->GetReversePrestigeCost(0, 0)))
        _location->Prestige(false);
    // Has to run before the menu closes, as UpdateState does nothing on a closed menu.
    UpdateState();
    _menu->CloseMenu();
}

} // namespace zt
