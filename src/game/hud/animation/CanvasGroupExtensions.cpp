/*
 * Fades a canvas group over 0.1 seconds through one helper that both functions share.
 */
#include "game/hud/animation/CanvasGroupExtensions.h"

#include "engine/Prelude.h"
#include "engine/tween/Tweens.h"

namespace zt {

namespace CanvasGroupExtensions {

namespace {

Tween Switch(CanvasGroup* group, bool on) {
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
    // Kill has to come before the new tween, which has the same target. The fade starts from the
    // current alpha, so cutting one short causes no jump.
    Tweens::Kill(group);
    return Tweens::Value(group, group->Alpha(), on ? 1.f : 0.f, 0.1f, [group](float alpha) { group->SetAlpha(alpha); });
}

} // namespace

void EnableAndFadeInCanvasGroup(CanvasGroup* group) { Switch(group, true).SetDelay(1); }

void DisableAndFadeOutCanvasGroup(CanvasGroup* group) { Switch(group, false); }

} // namespace CanvasGroupExtensions

} // namespace zt
