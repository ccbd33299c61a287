/*
 * Plays the flights as overlapping tweens of curtain, camera and zoom, and switches dragging
 * around them. A flight relies on where the one before left the curtain: leaving the plant ends
 * with it closed at height 0, and entering the map parts it there, ready for the next dive to
 * close it.
 */
#include "game/world/GameViewTransitions.h"

#include "game/world/CloudTransition.h"
#include "game/world/LocalViewController.h"

namespace zt {
namespace {

// Far enough for each half of the curtain to leave the screen.
constexpr float PARTED_OFFSET = 600;
constexpr float DIVE_ZOOM = 0.5f;
constexpr float DIVE_SECONDS = 1;
constexpr float DIVE_HEAD_START = 0.6f;

} // namespace

void GameViewTransitions::Describe(Fields& fields) { FIELDS(_cloudsGOPrefab, _plantCloudOffset); }

void GameViewTransitions::Construct(Canvas* vfxCanvas, IGameViewCamera* camera, IGameViewDragController* dragController,
                                    IGameViewZoom* zoom) {
    _gameViewCamera = camera;
    _dragController = dragController;
    _zoom = zoom;
    _cloudTransition = _cloudsGOPrefab.Instantiate<CloudTransition>(&vfxCanvas->GetObject());
    _cloudTransition->GetObject().SetName("--cloudsTransition");
    // Hides the curtain until the first flight shows it.
    _cloudTransition->Construct();
}

Task<> GameViewTransitions::OnLeavePlantViewAsync(float overSec) {
    _cloudTransition->ApplyVerticalOffset(_plantCloudOffset);
    _cloudTransition->SetVisibility(true);
    _dragController->SetDragMode(false, DragMode::Overworld);
    // Zero seconds puts the halves apart at once, so that closing starts from there.
    co_await _cloudTransition->OpenCloudsSidewaysAsync(PARTED_OFFSET, 0);
    StartRoutine(_cloudTransition->CloseCloudsAsync(overSec));
    // Reaches the centre after three quarters of the time, 0.75 s of 1 s, while the halves are
    // still closing.
    StartRoutine(_cloudTransition->MoveVerticalAsync(0, overSec * 0.75f));
    co_await _gameViewCamera->ScrollUpAsync(LocalViewController::ENTRY_HEIGHT, overSec);
}

Task<> GameViewTransitions::OnEnterOverworldViewAsync(float overSec) {
    _dragController->SetDragMode(true, DragMode::Overworld);
    co_await _cloudTransition->OpenCloudsSidewaysAsync(PARTED_OFFSET, overSec);
}

Task<> GameViewTransitions::OnLeaveOverworldAsync() {
    StartRoutine(_zoom->SetZoom(DIVE_ZOOM, DIVE_SECONDS));
    // The zoom runs alone for 0.6 s, then the clouds close over 1 s. The zoom is done at 1 s,
    // before the reset at about 1.6 s, which the clouds hide.
    co_await Seconds(DIVE_HEAD_START);
    co_await _cloudTransition->CloseCloudsAsync(DIVE_SECONDS);
    _zoom->ResetZoom();
}

Task<> GameViewTransitions::OnEnterLocationAsync(float overSec) {
    _cloudTransition->ApplyVerticalOffset(0);
    _cloudTransition->SetVisibility(true);
    _dragController->SetDragMode(false, DragMode::Location);
    StartRoutine(_gameViewCamera->ScrollDownAsync(overSec));
    StartRoutine(_cloudTransition->OpenCloudsSidewaysAsync(PARTED_OFFSET, overSec));
    co_await _cloudTransition->MoveVerticalAsync(_plantCloudOffset, overSec);
    // Given back last, so a drag cannot fight the scripted scroll.
    _dragController->SetDragMode(true, DragMode::Location);
}

} // namespace zt
