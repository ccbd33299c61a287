/*
 * Declares the one component through which touches, view switches and camera moves pass. Requests
 * for another view go out as events and move nothing by themselves; a listener has to act on them.
 * The camera methods work on this component's own object, so moving the object moves the view. The
 * active location and the laboratory flag together choose the scroll limits, and
 * OnLocalViewSwitchCompleted is the call that refreshes them once a switch has ended.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/world/GameViewInterfaces.h"
#include "game/world/LocalView.h"

namespace zt {

class Camera;
class CameraConstrainBounds;
class ConstrainCamera;
class Interactable;
class Location;
class LocationAsset;
class OverworldDragCamera;
class SwipeDetector;
class TinyDragCamera;
struct UpgradeClaimedEventArgs;
struct ViewportDimensions;

// Sits on the game's camera. It turns touches into the events of interactables, carries requests for another view to
// GameViewManager, and moves the camera.
class InteractionController : public Singleton<InteractionController>,
                              public IGameViewCamera,
                              public IGameViewZoom,
                              public IGameViewDragController,
                              public IConstrainable {
public:
    void Describe(Fields& fields) override;

    // Requests
    void InvokeRequestMoveToLocation(LocationAsset* locationAsset) { RequestSwitchViewToLocation.Raise(locationAsset); }
    // Raises a request and nothing more: m_isInLab stays false until the switch is reported as
    // completed.
    void MoveToLab() { RequestLocalViewSwitch.Raise(LocalView::Lab); }
    void MoveToCrank() { RequestLocalViewSwitch.Raise(LocalView::Plant); }
    void OnRequestSwitchToOverworldView() { RequestSwitchViewToOverworld.Raise(); }
    void OnRequestOpenCurrentLocation();
    void SetOvrerworldButtonBehaviour(bool toOverworld);
    void SetOvrerworldButtonVisibility(bool show);
    // A finished swipe, in world units.
    void OnSwipeWorldDelta(Vec2 delta);
    static SwipeDirection GetSwipeDirection(Vec2 delta);

    // The camera
    Ref<Camera> GameCamera() const { return _mainCamera; }
    void SetLocalViewOffsetX(float offset) override;
    void SetLocalViewOffsetY(float offset) override;
    void BlinkToOverworldOrigin() override;
    void SetOverworldOffset(Vec2 offset) override;
    Task<> PanToLocation(Vec2 location, float overSec) override;
    void BlinkToLocalViewsOrigin() override;
    // toOffset is the height to end at, not a distance. ScrollDownAsync uses the same kind of
    // tween with 0 to return to the ground.
    Task<> ScrollUpAsync(float toOffset, float overSec) override;
    Task<> ScrollDownAsync(float overSec) override;
    Task<> SetZoom(float targetZoom, float overSec) override;
    void ResetZoom() override;
    void SetDragMode(bool enabled, DragMode dragMode) override;
    float Width() const override;
    float Height() const override;
    // A world position, as in OverridePosition, whereas the blink and offset methods write the
    // local one. The two differ as soon as the parent object is moved.
    Vec2 CurrentPosition() const override;
    const Event<>& PosChanged() const override { return CameraPosChanged; }
    void OverridePosition(Vec2 position) override;
    void SetCameraConstrainActive(bool active);
    void OnLocalViewSwitchCompleted(LocalView view);
    // The limits go to the location's drag camera alone. OverridePosition writes its position
    // without consulting them.
    void SetViewPortDimensions(const ViewportDimensions& dimensions);

    // Scripted scrolls
    void ScrollToTop();
    void ScrollToFirstTurbine();
    void ScrollToBottom();
    // Only the height counts.
    void ScrollToPosition(Vec2 position);
    // Also 0 when no location is bound, which a caller can't tell from a floor at ground height.
    float GetMaximumBottom() const;

    // What the latest hit test found.
    std::vector<Ref<Interactable>> CurrentInteractables;
    Completion<bool> IsInitializationComplete;

    Event<> PanDragCompleted;
    Event<LocationAsset*> RequestSwitchViewToLocation;
    Event<> RequestSwitchViewToOverworld;
    Event<LocalView> RequestLocalViewSwitch;
    // Every frame, from 0 to 1: ground to top, and plant to laboratory.
    Event<float> YParallaxValueChanged;
    Event<float> XParallaxValueChanged;
    // Raised only when the value flips, unlike the two parallax events, so a late subscriber hears
    // nothing until the next change.
    Event<bool> LastConstructedBuildingVisibilityChanged;

private:
    void Start() override;
    void Update() override;
    void DispatchTouches();
    std::vector<Ref<Interactable>> HitTest(const std::vector<Vec2>& screenPoints);
    void OnActiveLocationChanged(Location* location);
    void OnViewportDimensionsChanged(const ViewportDimensions& dimensions);
    void OnUpgradeClaimed(const UpgradeClaimedEventArgs& claim);
    void PublishParallax();
    void UpdateLastBuildingVisibility();
    Ref<GameObject> LastBuilding() const;
    Task<> ShowNewCrankFloor();
    Task<> LerpScroll(Vec2 start, float targetY, float duration);

    Ref<TinyDragCamera> m_tinyDragCamera;
    Ref<SwipeDetector> _fingerSwipe;
    Ref<OverworldDragCamera> _mapDragCamera;
    // Empty for every layer.
    std::vector<std::string> m_interactableLayers;
    Ref<Button> _overworldButton;
    Ref<ConstrainCamera> _constrainController;
    Ref<CameraConstrainBounds> _constrainBounds;
    float m_minimumSwipeDistance = 0.6f;
    float m_maximumScrollDistanceForSwipe = 1;

    Ref<Camera> _mainCamera;
    // The orthographic size that ResetZoom puts back at once.
    float _restingZoom = 0;
    // Kept so that a newer zoom or a reset can kill the one still running.
    Tween _cameraZooming;
    Ref<Interactable> m_lastDownInteractable;
    // Can be null or no longer bound, so the limit and building queries test for both before they
    // read the plant or the laboratory.
    Ref<Location> _activeLocation;
    // Follows the completed switch, not the request: while the camera slides across, it still
    // names the view being left.
    bool m_isInLab = false;
    // The value last raised. It starts as false, so a building that is hidden at the first check
    // raises no event.
    bool _lastConstructedBuildingVisibility = false;
};

} // namespace zt
