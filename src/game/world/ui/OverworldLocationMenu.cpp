/*
 * Keeps the map's panel in step with one selected location. The arrows and the arrival on the map
 * go through ChangeLocation, which stores the selection and rebuilds the lock state and the routes
 * from it. RefreshRoutes chooses the sections by the location's unlock route and fills them. It
 * also subscribes to the unlockables and the product it shows, and their callbacks run it again,
 * so the panel follows a purchase while it is open.
 */
#include "game/world/ui/OverworldLocationMenu.h"

#include "game/core/CalcUtils.h"
#include "game/core/TransformExtensions.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/ui/OverworldMilestoneListItem.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/shop/ui/ChangeableShopItem.h"
#include "game/shop/ui/PremiumUnlockableUI.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"

namespace zt {
namespace {

constexpr float PAN_SECONDS = 0.5f;

} // namespace

void OverworldLocationMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_zoneLogo, _locationNameLabel, _visitButton, _locationDescriptionLabel, _zoneRightArrow, _zoneLeftArrow);
    FIELDS(_blockerWrapper, _milestonesList, _milestonePrefab, _statsTransform, _statsLabel);
    FIELDS(_basicRouteWrapper, _premiumUnlockablePrefab, _premiumUnlockableList, _premiumRouteWrapper,
           _premiumRoutePerksList, _purchaseLocationItem);
    FIELDS(_eventRouteWrapper, _eventTimerField, _eventVisitButton, _eventVisitButtonLabel, _eventTimesPlayedLabel);
}

void OverworldLocationMenu::Awake() {
    UIMenu::Awake();
    _zoneLeftArrow->Clicked.Subscribe(this, &OverworldLocationMenu::OnZoneLeftArrow);
    _zoneRightArrow->Clicked.Subscribe(this, &OverworldLocationMenu::OnZoneRightArrow);
    _visitButton->Clicked.Subscribe(this, &OverworldLocationMenu::OnVisitClick);
    // The event section has a visit button of its own, and both ask for the same move.
    _eventVisitButton->Clicked.Subscribe(this, &OverworldLocationMenu::OnVisitClick);
}

void OverworldLocationMenu::Start() {
    UIMenu::Start();
    Ref<GameViewManager> views = GameViewManager::Instance();
    views->TransitionOverworldFinished.Subscribe(this, [this] {
        // A save that is being loaded leaves no location active for a while; the panel then shows the one it had.
        if (Ref<LocationAsset> active = LocationsManager::Instance()->GetActiveLocationAsset()) ChangeLocation(active);
        OpenMenu();
    });
    views->TransitionLocationStarted.Subscribe(this, &OverworldLocationMenu::CloseMenu);
    // Another menu, such as the settings, takes its place only for a while.
    _uiManager->RelatedMenuVisibilityChanged.Subscribe(this, [this] { StartRoutine(ReopenOnTheMap()); });
    _selectedLocation = LocationsManager::Instance()->GetActiveLocationAsset();
    RefreshRoutes();
}

Task<> OverworldLocationMenu::ReopenOnTheMap() {
    // Waits a frame, so that the checks below see the state after the menus have changed places.
    co_await NextFrame();
    Ref<GameViewManager> views = GameViewManager::Instance();
    // During a transition the panel stays shut: the end of a move to the overworld opens it
    // anyway.
    if (views->IsInOverworld() && !views->IsSwitchingView() && !_uiManager->IsAnyMenuOpen()) OpenMenu();
}

void OverworldLocationMenu::OnZoneLeftArrow() {
    // Comes before the event, so that its listeners find the panel already on the new location.
    Step(SeekDirection::Previous);
    ZoneChangeRequested.Raise(-1);
}

void OverworldLocationMenu::OnZoneRightArrow() {
    Step(SeekDirection::Next);
    ZoneChangeRequested.Raise(1);
}

void OverworldLocationMenu::Step(SeekDirection direction) {
    // Counts from the selected location, not the active one, so that repeated presses walk on
    // along the map.
    MoveToLocation(LocationsManager::Instance()->GetNextLocationAsset(_selectedLocation->ID, direction));
}

void OverworldLocationMenu::MoveToLocation(Ref<LocationAsset> location) {
    GameViewManager::Instance()->PanToLocation(location->PositionOnMap, PAN_SECONDS);
    // The panel changes at once, while the map is still panning.
    ChangeLocation(location);
}

void OverworldLocationMenu::OnVisitClick() {
    // Only a request. The panel closes when the transition to a location starts.
    InteractionController::Instance()->InvokeRequestMoveToLocation(_selectedLocation);
}

void OverworldLocationMenu::ChangeLocation(Ref<LocationAsset> newLocation) {
    _selectedLocation = newLocation;
    _zoneLogo->SetSprite(newLocation->Logo);
    // Has to follow SetSprite, as the size comes from the sprite that is set.
    _zoneLogo->SetNativeSize();
    _locationNameLabel->SetText(newLocation->Name);
    RefreshLockState();
    RefreshRoutes();
}

void OverworldLocationMenu::RefreshLockState() {
    const auto& required = _selectedLocation->RequiredMilestones;
    _milestonesList->SetActive(!required.empty());
    TransformExtensions::DestroyAllChildren(_milestonesList);
    // One unfinished milestone is enough to block: progress of 1 and 0.4 blocks, 1 and 1 does not.
    // With none required the loop never runs, and the location is open.
    bool isBlocked = false;
    for (const Ref<MilestonePrototype>& milestone : required) {
        _milestonePrefab.Instantiate<OverworldMilestoneListItem>(_milestonesList)->Initialize(milestone);
        isBlocked |= MilestonesManager::Instance()->GetMilestoneProgress(milestone).Progress < 1;
    }
    // The number of rows serves as the index, so no milestones means index 0 and three mean index
    // 3.
    SetHeightByIndex(static_cast<int>(required.size()));
    _blockerWrapper->SetActive(isBlocked);
}

void OverworldLocationMenu::RefreshRoutes() {
    using enum LocationRoute;
    // Replacing the owner drops the subscriptions of the last fill before new ones are made.
    // Otherwise they would pile up with each refresh, and one purchase would rebuild the panel
    // several times.
    _subscribedUnlockables = std::make_unique<Object>();
    TransformExtensions::DestroyAllChildren(_premiumUnlockableList);
    TransformExtensions::DestroyAllChildren(_premiumRoutePerksList);

    LocationRoute route = LocationsManager::Instance()->GetLocationUnlockRoute(_selectedLocation);
    // FullyLocked shows the basic and the premium way without stats, BasicUnlock the basic way
    // with stats, PremiumUnlock the premium way with stats, and Event its own section alone.
    bool hasBasicRoute = route != PremiumUnlock && route != LocationRoute::Event;
    bool hasStats = route != FullyLocked && route != LocationRoute::Event;
    _premiumRouteWrapper->SetActive(route == FullyLocked || route == PremiumUnlock);
    _basicRouteWrapper->SetActive(hasBasicRoute);
    _statsTransform->SetActive(hasStats);
    _eventRouteWrapper->SetActive(route == LocationRoute::Event);

    if (hasStats) FillStats();
    _locationDescriptionLabel->SetText(_selectedLocation->Description);
    if (route == LocationRoute::Event) return FillEventSection();
    if (hasBasicRoute) FillBasicRoute();
    if (route != BasicUnlock) FillPremiumRoute();
}

void OverworldLocationMenu::FillStats() {
    auto saved = LocationsManager::Instance()->GetLocationSavedProperties(_selectedLocation->ID);
    // Without saved properties there are no amounts to show, so a plain text takes their place.
    if (!saved) return _statsLabel->SetText("Fresh Location");
    _statsLabel->SetText(Format("{0}{1}\n{2}{3}\n{4}{5}", "<sprite=\"prestige\" index=0>",
                                saved->UnclaimedPrestigePoints, "<sprite=\"money\" index=0>", saved->Money,
                                "<sprite=\"research\" index=0>", saved->ResearchCurrency));
}

void OverworldLocationMenu::FillBasicRoute() {
    if (!_selectedLocation->BasicUnlockRoute) return;
    Ref<PremiumUnlockableAsset> previous;
    // Each row is told which unlockable comes before it. An unlocker U with bonuses A and B gives
    // the pairs U and none, A and U, B and A; without U, A has none.
    auto addRow = [&](Ref<PremiumUnlockableAsset> unlockable) {
        _premiumUnlockablePrefab.Instantiate<PremiumUnlockableUI>(_premiumUnlockableList)
            ->Initialize(unlockable, previous, false);
        PurchasedItemsManager::Instance()->SubscribeToPremiumUnlockable(unlockable->UID, _subscribedUnlockables.get(),
                                                                        [this] { RefreshRoutes(); });
        previous = unlockable;
    };
    const LocationBasicUnlockRoute& route = *_selectedLocation->BasicUnlockRoute;
    if (route.LocationUnlocker) addRow(route.LocationUnlocker);
    for (const auto& bonus : route.BonusAssetsRoute) addRow(bonus);
}

void OverworldLocationMenu::FillPremiumRoute() {
    Ref<IAPProduct> product = _selectedLocation->PremiumUnlock;
    if (!product) return;
    for (const auto& perk : product->UnlockableAssets) {
        // Perks are not chained like the basic rows: each gets null for the one before it.
        _premiumUnlockablePrefab.Instantiate<PremiumUnlockableUI>(_premiumRoutePerksList)
            ->Initialize(perk, nullptr, true);
    }
    _purchaseLocationItem->SetProduct(product);
    // The perks come with the product, so one subscription to it covers them all.
    PurchasedItemsManager::Instance()->SubscribeToIAP(product, _subscribedUnlockables.get(),
                                                      [this] { RefreshRoutes(); });
}

void OverworldLocationMenu::FillEventSection() {
    EventLocationAvailabilityData data = LocationsManager::Instance()->GetEventLocationData(_selectedLocation);
    int cap = _selectedLocation->PlayCap;
    // A completed event hides the button below, so it has to be turned on again for the next one
    // shown.
    _eventVisitButton->SetActive(true);
    _eventVisitButton->SetInteractable(data.IsAvailable);
    // With a cap of 3 and two starts this reads 2/3. Without a cap the pattern leaves the last
    // argument unused.
    _eventTimesPlayedLabel->SetText(
        Format(cap <= 0 ? "Times played: {0}" : "Times played: {0}/{1}", data.TimesStarted, cap));

    auto show = [&](const std::string& timer, const char* button) {
        _eventTimerField->SetText(timer);
        _eventVisitButtonLabel->SetText(button);
    };
    // The order matters. Time left is tested before the cap, so that the last allowed play can
    // still be resumed: with a cap of 3 and three starts it says Resume until the time is up, then
    // Completed. The cooldown counts only while plays remain.
    if (data.TimesStarted == 0) {
        show("Fresh", "Start");
    } else if (data.PlayTimeLeft > TimeSpan::Zero()) {
        show(CalcUtils::FormatTime(data.PlayTimeLeft), "Resume");
    } else if (cap > 0 && data.TimesStarted >= cap) {
        _eventTimerField->SetText("Completed");
        _eventVisitButton->SetActive(false);
    } else if (data.CooldownTimeLeft > TimeSpan::Zero()) {
        show(CalcUtils::FormatTime(data.CooldownTimeLeft), "Cooldown");
    } else {
        show("Available", "Play Again");
    }
}

} // namespace zt
