/*
 * Slides a two-part cloud curtain: the root carries height and visibility, the halves their
 * sideways place, so both movements can run at once.
 */
#include "game/world/CloudTransition.h"

#include "engine/tween/Tweens.h"

namespace zt {

void CloudTransition::Describe(Fields& fields) { FIELDS(_cloudsRoot, _leftClouds, _rightClouds); }

void CloudTransition::Construct() {
    ApplyVerticalOffset(0);
    SetVisibility(false);
}

void CloudTransition::SetVisibility(bool visible) { _cloudsRoot->SetActive(visible); }

void CloudTransition::ApplyVerticalOffset(float y) { _cloudsRoot->SetAnchoredPosition({0, y}); }

Task<> CloudTransition::MoveVerticalAsync(float endPos, float overSec) {
    co_await Tweens::MoveY(_cloudsRoot, endPos, overSec);
}

Task<> CloudTransition::OpenCloudsSidewaysAsync(float endPos, float overSec) {
    // Not awaited: both halves start together, and waiting for the right one covers the equally
    // long left one.
    Tweens::MoveX(_leftClouds, -endPos, overSec);
    co_await Tweens::MoveX(_rightClouds, endPos, overSec);
}

Task<> CloudTransition::CloseCloudsAsync(float overSec) {
    // OutBack overshoots, so the halves overlap briefly before they settle at 0.
    Tweens::MoveX(_leftClouds, 0, overSec).SetEase(Ease::OutBack);
    co_await Tweens::MoveX(_rightClouds, 0, overSec).SetEase(Ease::OutBack);
}

} // namespace zt
