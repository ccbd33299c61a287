/*
 * Moves and zooms the camera, and keeps the drag limits in step with the active location and view.
 * Instant moves write the position directly, while timed ones run as tweens or as the LerpScroll
 * routine. A new location, a completed view switch and a change of the plant's dimensions all lead
 * to SetViewPortDimensions. The camera's position is also turned into parallax values and into the
 * visibility of the last building, which go out as events.
 */
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/city/ConsumerManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/plant/PowerPlant.h"
#include "game/world/ConstrainCamera.h"
#include "game/world/DragCamera.h"
#include "game/world/InteractionController.h"
#include "game/world/MapArea.h"
#include "game/world/SwipeDetector.h"

namespace zt {
namespace {

// The location's panel covers the bottom of the map, so the camera aims below the place that it shows.
constexpr Vec2 MAP_AIM{0, -0.95f};
// Used by SetZoom for a target of zero or less, since an orthographic size of 0 would leave a view
// with no extent.
constexpr float SMALLEST_ZOOM = 0.1f;
constexpr float QUICK_SCROLL_SECONDS = 0.5f;
constexpr float SLOW_SCROLL_SECONDS = 1;
// Keeps ScrollToBottom above the lower limit: a maximum bottom of -12 gives a target height of
// -10.5.
constexpr float LOWEST_FLOOR_MARGIN = 1.5f;
// The part of the screen's height that the bars leave free.
constexpr float VISIBLE_BOTTOM = 0.2f;
constexpr float VISIBLE_TOP = 0.9f;

} // namespace

// The height goes back to 0 as well, so a caller that wants another height has to set y after x.
void InteractionController::SetLocalViewOffsetX(float offset) { GetObject().SetLocalPosition({offset, 0}); }

void InteractionController::SetLocalViewOffsetY(float offset) {
    GetObject().SetLocalPosition({GetObject().LocalPosition().x, offset});
}

void InteractionController::BlinkToOverworldOrigin() { GetObject().SetLocalPosition(MapArea::GlobalMapOffset); }

void InteractionController::SetOverworldOffset(Vec2 offset) {
    // Adds to the present position, so BlinkToOverworldOrigin has to come first; a second call
    // without it would add the offset and the aim again.
    GetObject().SetLocalPosition(GetObject().LocalPosition() + offset + MAP_AIM);
}

void InteractionController::BlinkToLocalViewsOrigin() { GetObject().SetLocalPosition({}); }

Task<> InteractionController::PanToLocation(Vec2 location, float overSec) {
    // The target is built from the map's origin, so it is the same wherever the pan starts. A
    // location at {3, 2} gives {-50 + 3 + 0, 50 + 2 - 0.95}, which is {-47, 51.05}.
    co_await Tweens::Move(this, MapArea::GlobalMapOffset + location + MAP_AIM, overSec)
        .SetEase(Ease::InSine)
        .OnUpdate([this] { CameraPanned.Raise(); });
}

Task<> InteractionController::ScrollUpAsync(float toOffset, float overSec) {
    co_await Tweens::MoveY(this, toOffset, overSec).SetEase(Ease::InSine);
}

Task<> InteractionController::ScrollDownAsync(float overSec) { co_await Tweens::MoveY(this, 0, overSec); }

Task<> InteractionController::SetZoom(float targetZoom, float overSec) {
    // Stopped, not only cancelled: two size tweens would fight, and the older one could end last at its old size.
    _cameraZooming.Kill();
    auto apply = [this](float size) { _mainCamera->orthographicSize = size; };
    float target = targetZoom > 0 ? targetZoom : SMALLEST_ZOOM;
    // Starts from the size of this moment, so a zoom that was cut short carries on from where it
    // stood instead of jumping.
    _cameraZooming = Tweens::Value(this, _mainCamera->orthographicSize, target, overSec, apply).SetEase(Ease::InBack);
    co_await _cameraZooming;
}

void InteractionController::ResetZoom() {
    // A tween left running would write its own size over the resting one.
    _cameraZooming.Kill();
    _mainCamera->orthographicSize = _restingZoom;
}

void InteractionController::SetDragMode(bool enabled, DragMode dragMode) {
    // The location's drag and its swipes go together. A call with enabled false turns both off,
    // whatever mode comes with it.
    bool inLocation = enabled && dragMode == DragMode::Location;
    m_tinyDragCamera->SetEnabled(inLocation);
    _fingerSwipe->SetEnabled(inLocation);
    if (!enabled || inLocation) _mapDragCamera->SetEnabled(false);
}

// Follows the zoom through Height: a size of 5 at an aspect of 0.5 gives a width of 2.5.
float InteractionController::Width() const { return Height() * Camera::Aspect(); }

float InteractionController::Height() const { return _mainCamera->orthographicSize; }

Vec2 InteractionController::CurrentPosition() const { return GetObject().Position(); }

void InteractionController::OverridePosition(Vec2 position) { GetObject().SetPosition(position); }

void InteractionController::SetCameraConstrainActive(bool active) { _constrainController->SetEnabled(active); }

void InteractionController::OnActiveLocationChanged(Location* location) {
    // The old plant must let go before the pointer is replaced, or its later changes would still
    // set the limits for the new location. It may be gone by now, hence the test, whereas the new
    // location must arrive with its plant.
    if (_activeLocation && _activeLocation->PowerPlant)
        _activeLocation->PowerPlant->ViewportDimensionsChanged.Unsubscribe(this);
    _activeLocation = location;
    // Sets the limits at once, as the subscription below brings only later changes. Passing the
    // present view leaves m_isInLab as it is, and _activeLocation has to be assigned already
    // because the call reads it.
    OnLocalViewSwitchCompleted(m_isInLab ? LocalView::Lab : LocalView::Plant);
    location->PowerPlant->ViewportDimensionsChanged.Subscribe(this,
                                                              &InteractionController::OnViewportDimensionsChanged);
}

void InteractionController::OnViewportDimensionsChanged(const ViewportDimensions& dimensions) {
    // In the laboratory the plant's limits would let the camera scroll away from it.
    if (!m_isInLab) SetViewPortDimensions(dimensions);
}

void InteractionController::OnLocalViewSwitchCompleted(LocalView view) {
    // Stored before the early return, so that a location which becomes active later gets the
    // limits of the right view. GetMaximumBottom below depends on it too.
    m_isInLab = view == LocalView::Lab;
    if (!_activeLocation || !_activeLocation->IsBound()) return;
    // The laboratory reaches downwards from ground level, so its top is fixed at 0.
    SetViewPortDimensions(m_isInLab ? ViewportDimensions{0, GetMaximumBottom()}
                                    : _activeLocation->PowerPlant->GetViewportDimensions());
}

void InteractionController::SetViewPortDimensions(const ViewportDimensions& dimensions) {
    m_tinyDragCamera->SetMaximumTop(dimensions.TopHeight);
    m_tinyDragCamera->SetMaximumBottom(dimensions.BottomHeight);
}

float InteractionController::GetMaximumBottom() const {
    if (!_activeLocation || !_activeLocation->IsBound()) return 0;
    return m_isInLab ? _activeLocation->Lab->MaximumBottom
                     : _activeLocation->PowerPlant->GetViewportDimensions().BottomHeight;
}

void InteractionController::ScrollToTop() {
    Ref<GameObject> building = LastBuilding();
    // The building is tested first because LastBuilding also gives null when there is no active
    // location. With any other layout, or with no building, the scroll goes to height 0.
    bool isTower = building && _activeLocation->PowerPlant->ConsumerManager->IsDynamicConsumerLayout();
    StartRoutine(LerpScroll(CurrentPosition(), isTower ? building->Position().y : 0, QUICK_SCROLL_SECONDS));
}

void InteractionController::ScrollToFirstTurbine() {
    StartRoutine(LerpScroll(CurrentPosition(), 0, QUICK_SCROLL_SECONDS));
}

void InteractionController::ScrollToBottom() {
    StartRoutine(LerpScroll(CurrentPosition(), GetMaximumBottom() + LOWEST_FLOOR_MARGIN, QUICK_SCROLL_SECONDS));
}

void InteractionController::ScrollToPosition(Vec2 position) {
    StartRoutine(LerpScroll(CurrentPosition(), position.y, SLOW_SCROLL_SECONDS));
}

Task<> InteractionController::LerpScroll(Vec2 start, float targetY, float duration) {
    // A switch of view takes the camera over: holding on to the starting x would drag it back.
    for (float elapsed = 0; elapsed < duration && CurrentPosition().x == start.x;) {
        // start.x is written back unchanged, so the exact comparison in the loop fails only once
        // something else has moved the camera sideways.
        OverridePosition({start.x, Lerp(start.y, targetY, elapsed / duration)});
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

void InteractionController::OnUpgradeClaimed(const UpgradeClaimedEventArgs& claim) {
    Ref<Invention> invention = claim.Upgrade.As<Invention>();
    // The cast gives null for an upgrade that is not an invention, and such claims are passed
    // over.
    if (invention && invention->GetPlantUpgrade() == PlantUpgrades::CrankFloorExtension)
        StartRoutine(ShowNewCrankFloor());
}

// MoveToCrank only raises a request, so the wait gives the switch time to finish. ScrollToBottom
// takes its depth from m_isInLab and holds the camera's x, and both would still be the
// laboratory's if it ran at once.
Task<> InteractionController::ShowNewCrankFloor() {
    if (m_isInLab) {
        MoveToCrank();
        co_await Seconds(1);
    }
    ScrollToBottom();
}

void InteractionController::PublishParallax() {
    Vec2 position = GetObject().LocalPosition();
    float top = _activeLocation->LocationAsset->MaximumTop;
    // A location without height reports 0, which avoids dividing by zero. With a top of 20, a
    // height of 5 gives 0.25, and anything below ground gives 0.
    YParallaxValueChanged.Raise(top == 0 ? 0 : Clamp01(position.y / top));
    // Halfway through the slide, x is 2.1 and the value is 2.1 / 4.2 = 0.5.
    XParallaxValueChanged.Raise(Clamp01(position.x / LAB_VIEW_OFFSET));
}

Ref<GameObject> InteractionController::LastBuilding() const {
    if (!_activeLocation || !_activeLocation->IsBound()) return nullptr;
    return _activeLocation->PowerPlant->ConsumerManager->GetLastBuildingTransform();
}

void InteractionController::UpdateLastBuildingVisibility() {
    bool isVisible = false;
    if (Ref<GameObject> building = LastBuilding()) {
        Vec2 point = _mainCamera->WorldToViewportPoint(building->Position());
        // Viewport points run from 0 to 1 across the screen. A building at a height of 0.15 counts
        // as hidden although it is on the screen, because a bar covers it.
        isVisible = point.x > 0 && point.x < 1 && point.y > VISIBLE_BOTTOM && point.y < VISIBLE_TOP;
    }
    // exchange stores the new value and returns the old one, so listeners are told only of a
    // change, and the field is already up to date when they run.
    if (std::exchange(_lastConstructedBuildingVisibility, isVisible) != isVisible)
        LastConstructedBuildingVisibilityChanged.Raise(isVisible);
}

} // namespace zt
