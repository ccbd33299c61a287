/*
 * Runs the moves between a location's plant and lab views and the world map. Requests come in as
 * events from the interaction and drag controllers, pass a check, and start a routine that plays a
 * flight, moves the camera while clouds hide it, loads a location if needed and raises started and
 * finished events. _isSwitchingView keeps the two map flights from overlapping, and _isInOverworld
 * flips only at a flight's end.
 */
#include "game/world/GameViewManager.h"

#include "game/core/GameFeatures.h"
#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/saves/SaveManager.h"
#include "game/world/GameViewTransitions.h"
#include "game/world/InteractionController.h"
#include "game/world/LocalViewController.h"

namespace zt {
namespace {

constexpr float TRANSITION_SECONDS = 1;
constexpr float PLANT_CLOUD_OFFSET = 800;

} // namespace

void GameViewManager::Start() { StartRoutine(Initialize()); }

Task<> GameViewManager::Initialize() {
    // The view controller and Initialized wait for an active location. SwitchLocalView awaits
    // Initialized in turn, so an early request is held back rather than dropped.
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _localViewController = std::make_shared<LocalViewController>(_interactionController);
    _isInOverworld = false;
    Initialized.SetResult(true);
}

void GameViewManager::SetInteractionController(InteractionController* interactionController) {
    if (!interactionController) {
        Log::Error("Dependency InteractionController is null");
        // Without the controller no switch can work, so the whole object is turned off.
        return SetActive(false);
    }
    _interactionController = interactionController;
    interactionController->RequestSwitchViewToLocation.Subscribe(this,
                                                                 &GameViewManager::OnRequestSwitchToLocationAsync);
    interactionController->RequestSwitchViewToOverworld.Subscribe(this, &GameViewManager::OnRequestSwitchToOverworld);
    interactionController->RequestLocalViewSwitch.Subscribe(this, &GameViewManager::OnRequestSwitchLocalView);
}

void GameViewManager::SetDragController(IGameViewDragController* dragController) {
    dragController->UserSwiped.Subscribe(this, &GameViewManager::OnUserSwipe);
}

Ref<LocationAsset> GameViewManager::GetCurrentLocationAsset() const {
    return LocationsManager::Instance()->GetActiveLocationAsset();
}

Vec2 GameViewManager::GetCurrentLocationOnMap() const {
    Ref<LocationAsset> location = GetCurrentLocationAsset();
    return location ? location->PositionOnMap : Vec2();
}

LocalView GameViewManager::CurrentLocalView() const {
    // Plant is the answer until Initialize has made the controller.
    return _localViewController ? _localViewController->CurrentView() : LocalView::Plant;
}

void GameViewManager::PanToLocation(Vec2 position, float overSec) {
    StartRoutine(_interactionController->PanToLocation(position, overSec));
}

void GameViewManager::OnUserSwipe(SwipeDirection direction) {
    // Swipes change the view inside a location; on the map they are ignored.
    if (_isInOverworld) return;
    if (direction == SwipeDirection::Left) OnRequestSwitchLocalView(LocalView::Lab);
    if (direction == SwipeDirection::Right) OnRequestSwitchLocalView(LocalView::Plant);
}

void GameViewManager::OnRequestSwitchLocalView(LocalView view) {
    // Swipes and event requests both come through here, so neither reaches the lab before it is
    // unlocked.
    if (view == LocalView::Lab && !GameManager::Instance()->GameFeatures->IsLabUnlocked.Value()) return;
    // A card's "show me" can outlast the flight to the map, and must not pull the camera out from under its panel.
    if (_isInOverworld && !_isSwitchingView) return;
    StartRoutine(SwitchLocalView(view));
}

Task<> GameViewManager::SwitchLocalView(LocalView view) {
    try {
        co_await Initialized;
        LocalTransitionStarted.Raise(view);
        co_await _localViewController->MoveToViewAsync(view);
        LocalTransitionFinished.Raise(view);
    } catch (...) {
        // The routine runs detached, so an error is caught and logged here as non-fatal.
        ZTLogger::LogNonFatalException("While requesting local view: ", Error::Current());
    }
}

void GameViewManager::OnRequestSwitchToOverworld() {
    if (!_isSwitchingView) StartRoutine(SwitchToOverworld());
}

Task<> GameViewManager::SwitchToOverworld() {
    Ref<GameViewTransitions> transitions = GameViewTransitions::Instance();
    // Set before the first wait, so map and location requests made during the flight are turned
    // away.
    _isSwitchingView = true;
    TransitionOverworldStarted.Raise();
    transitions->SetPlantCloudOffset(PLANT_CLOUD_OFFSET);
    _interactionController->SetOvrerworldButtonVisibility(false);
    co_await transitions->OnLeavePlantViewAsync(TRANSITION_SECONDS);

    // The clouds have closed by now, so the jump to the map is not seen. The origin comes first,
    // then the offset to the current location.
    _interactionController->BlinkToOverworldOrigin();
    _interactionController->SetOverworldOffset(GetCurrentLocationOnMap());
    _interactionController->SetCameraConstrainActive(true);
    co_await transitions->OnEnterOverworldViewAsync(TRANSITION_SECONDS);

    // False makes the button lead back to the current location, true to the map. It is swapped
    // before the button slides back in.
    _interactionController->SetOvrerworldButtonBehaviour(false);
    _interactionController->SetOvrerworldButtonVisibility(true);
    TransitionOverworldFinished.Raise();
    _isSwitchingView = false;
    _isInOverworld = true;
}

// Checked here as well as covered on the panel: a request for a location not yet unlocked would otherwise start it.
bool GameViewManager::CanEnter(LocationAsset* locationAsset) const {
    if (!locationAsset) return false;
    // Comes before the other checks, so the player can return to the location they left even if
    // its requirements are not met or its event has closed.
    if (locationAsset->Equals(GetCurrentLocationAsset())) return true;
    for (MilestonePrototype* milestone : locationAsset->RequiredMilestones) {
        // Progress 1 is complete: 0.99 still keeps the location shut, and a location with no
        // required milestones passes the loop.
        if (MilestonesManager::Instance()->GetMilestoneProgress(milestone).Progress < 1) return false;
    }
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // Past the milestones, an event goes by its availability alone and skips the unlock route.
    if (locationAsset->IsEvent) return locations->GetEventLocationData(locationAsset).IsAvailable;
    return locations->GetLocationUnlockRoute(locationAsset) != LocationRoute::FullyLocked;
}

void GameViewManager::OnRequestSwitchToLocationAsync(LocationAsset* locationAsset) {
    if (!_isSwitchingView && CanEnter(locationAsset)) StartRoutine(SwitchToLocation(locationAsset));
}

Task<> GameViewManager::SwitchToLocation(Ref<LocationAsset> locationAsset) {
    Ref<GameViewTransitions> transitions = GameViewTransitions::Instance();
    _isSwitchingView = true;
    TransitionLocationStarted.Raise();
    _interactionController->SetOvrerworldButtonVisibility(false);
    co_await transitions->OnLeaveOverworldAsync();

    // The camera jumps while the clouds are closed, and a load, which may take seconds, stays
    // hidden behind them too.
    _interactionController->BlinkToLocalViewsOrigin();
    // An expired event that may start again is loaded anew, or the player would go on in the session that ended.
    if (!locationAsset->Equals(GetCurrentLocationAsset()) ||
        LocationsManager::Instance()->IsEventDueForRestart(locationAsset)) {
        if (!co_await RequestLoadLocationAsync(locationAsset, LOAD_TIMEOUT_SECONDS))
            throw Error("Location Failed to Load!");
        // A newly loaded location starts at the plant, so the view controller is made anew and the
        // plant view is reported as reached. A return to the same location keeps the old
        // controller.
        _localViewController = std::make_shared<LocalViewController>(_interactionController);
        _interactionController->OnLocalViewSwitchCompleted(LocalView::Plant);
    }
    _localViewController->BlinkCameraToEntryPoint();
    co_await transitions->OnEnterLocationAsync(TRANSITION_SECONDS);

    _interactionController->SetOvrerworldButtonBehaviour(true);
    _interactionController->SetOvrerworldButtonVisibility(true);
    // The camera's constraint is for the map; SwitchToOverworld turns it on.
    _interactionController->SetCameraConstrainActive(false);
    TransitionLocationFinished.Raise();
    // Cleared after the finished event, so its listeners still see the switch as running.
    _isSwitchingView = false;
    _isInOverworld = false;
}

Task<bool> GameViewManager::RequestLoadLocationAsync(Ref<LocationAsset> locationAsset, double timeoutSeconds) {
    try {
        SaveManager::Instance()->SaveAfter("Your trip to " + locationAsset->Name);
        Completion<> loaded;
        // Started as its own routine, so the timeout ends the wait but not the load: LoadLocation
        // may still finish later.
        StartRoutine(LoadLocation(locationAsset, loaded));
        // Counted in frames' time, which stands still while the game is suspended.
        co_await loaded.OrTimeout(timeoutSeconds);
        // Thrown into the catch below, so a timeout is logged like a failed load and also returns
        // false.
        if (!loaded.IsDone()) throw Error(ErrorKind::Timeout, Format("{0} took too long to load", locationAsset->Name));
        co_return loaded.Result();
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        co_return false;
    }
}

// Copies of a Completion share one result: what is set here is what RequestLoadLocationAsync waits
// for.
Task<> GameViewManager::LoadLocation(Ref<LocationAsset> locationAsset, Completion<> loaded) {
    try {
        co_await LocationsManager::Instance()->StartOrLoadLocationCoroutine(locationAsset);
        loaded.SetResult(true);
    } catch (...) {
        // Handed over through the completion, since a throw from this detached routine would not
        // reach the waiter.
        loaded.SetError(Error::Current());
    }
}

} // namespace zt
