#pragma once

#include "engine/Prelude.h"

namespace zt {

ZT_ENUM(SwipeDirection, None, Up, Down, Left, Right);
ZT_ENUM(DragMode, Overworld = 1, Location = 2);

struct SwipeData {
    int TouchID = 0;
    Vec2 StartingPosition;
    Vec2 EndingPosition;
};

class IGameViewCamera {
public:
    virtual ~IGameViewCamera() = default;
    // Also returns to ground level.
    virtual void SetLocalViewOffsetX(float offset) = 0;
    virtual void SetLocalViewOffsetY(float offset) = 0;
    virtual void BlinkToOverworldOrigin() = 0;
    virtual void SetOverworldOffset(Vec2 offset) = 0;
    virtual Task<> PanToLocation(Vec2 location, float overSec) = 0;
    virtual void BlinkToLocalViewsOrigin() = 0;
    virtual Task<> ScrollUpAsync(float toOffset, float overSec) = 0;
    virtual Task<> ScrollDownAsync(float overSec) = 0;

    // Raised every frame while the world map can be dragged.
    Event<> CameraPosChanged;
    // Raised on every step of a pan, which the camera's constraint does not follow.
    Event<> CameraPanned;
};

class IGameViewZoom {
public:
    virtual ~IGameViewZoom() = default;
    virtual Task<> SetZoom(float targetZoom, float overSec) = 0;
    virtual void ResetZoom() = 0;
};

class IGameViewDragController {
public:
    virtual ~IGameViewDragController() = default;
    virtual void SetDragMode(bool enabled, DragMode dragMode) = 0;

    Event<SwipeDirection> UserSwiped;
};

class IConstrainable {
public:
    virtual ~IConstrainable() = default;
    // Half-sizes of the view.
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual Vec2 CurrentPosition() const = 0;
    virtual const Event<>& PosChanged() const = 0;
    virtual void OverridePosition(Vec2 position) = 0;
};

} // namespace zt
