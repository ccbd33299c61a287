/*
 * Connects touches, swipes and the map button to the world. Update sorts pointers by phase, finds
 * the interactables under them and raises their events; the hits stay in CurrentInteractables,
 * where TinyDragCamera reads them to decide on panning. Swipes and button clicks become requests
 * and events for other classes, and the map camera's movement is passed on as CameraPosChanged.
 * Start wires this up and registers with GameViewManager.
 */
#include "game/world/InteractionController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Raycast.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/animation/ISlideable.h"
#include "game/world/ConstrainCamera.h"
#include "game/world/DragCamera.h"
#include "game/world/GameViewManager.h"
#include "game/world/Interactable.h"
#include "game/world/SwipeDetector.h"

namespace zt {
namespace {

constexpr float BUTTON_SLIDE_SECONDS = 0.2f;

} // namespace

void InteractionController::Describe(Fields& fields) {
    FIELDS(m_tinyDragCamera, _fingerSwipe, _mapDragCamera, m_interactableLayers, _overworldButton, _constrainController,
           _constrainBounds, m_minimumSwipeDistance, m_maximumScrollDistanceForSwipe);
}

void InteractionController::Start() {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    inventions->UpgradeClaimed.Subscribe(this, &InteractionController::OnUpgradeClaimed);
    inventions->ProductUpgradeShowMe.Subscribe(this, &InteractionController::MoveToCrank);
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this,
                                                                  &InteractionController::OnActiveLocationChanged);
    _mapDragCamera->CameraPosUpdated.Subscribe(this, [this] { CameraPosChanged.Raise(); });
    _fingerSwipe->Swiped.Subscribe(this, &InteractionController::OnSwipeWorldDelta);
    // GameViewManager subscribes to this object's switch requests in this call.
    GameViewManager::Instance()->SetInteractionController(this);

    _mainCamera = GetComponent<Camera>();
    _restingZoom = _mainCamera->orthographicSize;
    // The game opens inside a location, so the button first leads to the map.
    SetOvrerworldButtonBehaviour(true);
    _constrainController->Construct(this);
    // After Construct, since the bounds are worked out from the target's view size.
    _constrainController->SetConstraints(_constrainBounds->Bounds());
    // Last, so whoever waits for it finds the camera and its constraint set up.
    IsInitializationComplete.SetResult(true);
}

void InteractionController::Update() {
    // Between two locations there is no scene to touch.
    if (!_activeLocation || !_activeLocation->IsBound()) return;
    PublishParallax();
    UpdateLastBuildingVisibility();
    DispatchTouches();
}

void InteractionController::DispatchTouches() {
    // Each phase gets its own hit test, which replaces CurrentInteractables. With several phases
    // in one frame, the last of began, ended and held remains there.
    std::vector<Vec2> began, ended, held;
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.phase == PointerPhase::Began) began.push_back(pointer.position);
        if (pointer.phase == PointerPhase::Ended) ended.push_back(pointer.position);
        if (pointer.phase == PointerPhase::Held) held.push_back(pointer.position);
    }

    if (!began.empty()) {
        std::vector<Ref<Interactable>> hits = HitTest(began);
        // Only a press on exactly one object can become a tap; a press on two overlapping objects
        // clears the candidate.
        m_lastDownInteractable = hits.size() == 1 ? hits.front() : nullptr;
        for (const Ref<Interactable>& hit : hits) hit->OnTouchPhaseBegin.Raise();
    }
    if (!ended.empty()) {
        std::vector<Ref<Interactable>> hits = HitTest(ended);
        for (const Ref<Interactable>& hit : hits) {
            // The tap comes before the end event, and only if the release too hits just the object
            // that was pressed.
            if (hits.size() == 1 && hit == m_lastDownInteractable) hit->OnTouchPhaseTap.Raise();
            hit->OnTouchPhaseEnd.Raise();
        }
    }
    if (!held.empty()) {
        for (const Ref<Interactable>& hit : HitTest(held)) hit->OnTouchPhaseStationary.Raise();
    }
}

std::vector<Ref<Interactable>> InteractionController::HitTest(const std::vector<Vec2>& screenPoints) {
    CurrentInteractables.clear();
    for (Vec2 point : screenPoints) {
        // A point over the interface does not reach the world behind it.
        if (IsOverInterface(point)) continue;
        for (Collider* collider :
             Physics::OverlapPointAll(_mainCamera->ScreenToWorldPoint(point), m_interactableLayers)) {
            if (!collider || !collider->IsTrigger()) continue;
            // Hits are not made unique: two fingers on one object give two entries, which rules
            // out a tap.
            if (Ref<Interactable> hit = collider->GetComponent<Interactable>()) CurrentInteractables.push_back(hit);
        }
    }
    // Returned by value, so a handler that leads to another hit test cannot clear the list being
    // walked.
    return CurrentInteractables;
}

void InteractionController::OnSwipeWorldDelta(Vec2 delta) {
    // A swipe is long sideways and nearly flat: with limits of 2 and 1, a delta of (3, 0.5) counts
    // and (3, 1.5) does not.
    if (std::abs(delta.x) > m_minimumSwipeDistance && std::abs(delta.y) < m_maximumScrollDistanceForSwipe)
        UserSwiped.Raise(GetSwipeDirection(delta));
}

SwipeDirection InteractionController::GetSwipeDirection(Vec2 delta) {
    return delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
}

void InteractionController::OnRequestOpenCurrentLocation() {
    if (Ref<LocationAsset> location = LocationsManager::Instance()->GetActiveLocationAsset()) {
        InvokeRequestMoveToLocation(location);
    } else {
        Log::Warning("This shouldn't be possible!");
    }
}

void InteractionController::SetOvrerworldButtonBehaviour(bool toOverworld) {
    if (!_overworldButton) return;
    // The old handler goes first, or one click would both leave for the map and open the location.
    _overworldButton->Clicked.Unsubscribe(this);
    _overworldButton->Clicked.Subscribe(this, toOverworld ? &InteractionController::OnRequestSwitchToOverworldView
                                                          : &InteractionController::OnRequestOpenCurrentLocation);
}

void InteractionController::SetOvrerworldButtonVisibility(bool show) {
    Ref<ISlideable> slider = _overworldButton ? _overworldButton->GetComponent<ISlideable>() : nullptr;
    // Covers both a missing button and one without a slide component.
    if (!slider) return;
    show ? slider->SlideInAsync(BUTTON_SLIDE_SECONDS) : slider->SlideOutAsync(BUTTON_SLIDE_SECONDS);
}

} // namespace zt
