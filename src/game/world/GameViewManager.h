#pragma once

#include "game/core/Singleton.h"
#include "game/world/GameViewInterfaces.h"
#include "game/world/LocalView.h"

namespace zt {

class InteractionController;
class LocalViewController;
class LocationAsset;

// Switches between the plant, the laboratory and the world map, and travels to other locations.
class GameViewManager : public Singleton<GameViewManager> {
public:
    static constexpr double LOAD_TIMEOUT_SECONDS = 10;

    void SetInteractionController(InteractionController* interactionController);
    void SetDragController(IGameViewDragController* dragController);

    // Each returns at once and runs on across frames. The first two are ignored while a switch runs.
    void OnRequestSwitchToLocationAsync(LocationAsset* locationAsset);
    void OnRequestSwitchToOverworld();
    void OnRequestSwitchLocalView(LocalView view);
    void OnUserSwipe(SwipeDirection direction);
    void PanToLocation(Vec2 position, float overSec);
    // Saves, then loads the location. A failure is logged.
    Task<bool> RequestLoadLocationAsync(Ref<LocationAsset> locationAsset, double timeoutSeconds);

    // The active location is always open; another needs its milestones, its unlock and, as an event, its window.
    bool CanEnter(LocationAsset* locationAsset) const;
    Ref<LocationAsset> GetCurrentLocationAsset() const;
    Vec2 GetCurrentLocationOnMap() const;
    LocalView CurrentLocalView() const;
    bool IsSwitchingView() const { return _isSwitchingView; }
    bool IsInOverworld() const { return _isInOverworld; }

    // Completed once the first location is active.
    Completion<bool> Initialized;
    Event<> TransitionOverworldStarted;
    Event<> TransitionOverworldFinished;
    Event<> TransitionLocationStarted;
    Event<> TransitionLocationFinished;
    Event<LocalView> LocalTransitionStarted;
    Event<LocalView> LocalTransitionFinished;

private:
    void Start() override;
    Task<> Initialize();
    Task<> SwitchToLocation(Ref<LocationAsset> locationAsset);
    Task<> SwitchToOverworld();
    Task<> SwitchLocalView(LocalView view);
    Task<> LoadLocation(Ref<LocationAsset> locationAsset, Completion<> loaded);

    Ref<InteractionController> _interactionController;
    std::shared_ptr<LocalViewController> _localViewController;
    bool _isSwitchingView = false;
    bool _isInOverworld = false;
};

} // namespace zt
