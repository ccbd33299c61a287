/*
 * Starts the slides of a rectangle's anchored position, killing the slide in progress before the
 * next so that two moves never compete.
 */
#include "game/hud/animation/SlideRectTransform.h"

#include "engine/tween/Tweens.h"

namespace zt {

Tween SlideRectTransform::SlideInAsync(float overSec) {
    Target().SetAnchoredPosition(_offset);
    return SlideTo({}, overSec);
}

Tween SlideRectTransform::SlideTo(Vec2 position, float overSec) {
    _slide.Kill();
    return _slide = Tweens::Move(Target(), position, overSec);
}

} // namespace zt
