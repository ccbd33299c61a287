/*
 * Changes a material value or a size step by step each frame, or runs an action after a wait. The
 * routines take their arguments by value because they outlive the call that made them.
 */
#include "game/hud/animation/AnimationUtils.h"

#include "engine/tween/AnimatedProperty.h"

namespace zt {

namespace AnimationUtils {

namespace {

Task<> LerpLeg(PropertyAccess property, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        property.set(Lerp(from, to, elapsed / duration));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

} // namespace

Task<> LerpMaterial(Ref<Component> renderer, std::string field, float startingValue, float endingValue, float duration,
                    bool shouldReverse) {
    PropertyAccess property = AnimatedProperty{AnimatedProperty::Kind::Material, field}.Bind(renderer->GetObject());
    if (shouldReverse) duration /= 2;
    co_await LerpLeg(property, startingValue, endingValue, duration);
    if (shouldReverse) co_await LerpLeg(property, endingValue, startingValue, duration);
    // LerpLeg writes before it adds the frame time, so it stops short of its end: with a duration
    // of 1 and frames of 0.4 it writes at 0, 0.4 and 0.8. This sets the exact final value, also
    // for a duration of 0.
    property.set(shouldReverse ? startingValue : endingValue);
}

Task<> LerpSetSizeWithCurrentAnchorsCoroutine(Ref<GameObject> rect, Axis axis, float endSize, float duration) {
    bool isHorizontal = axis == Axis::Horizontal;
    float startSize = isHorizontal ? rect->SizeDelta().x : rect->SizeDelta().y;
    for (float elapsed = 0; rect && elapsed < duration;) {
        elapsed += Time::Delta();
        // Time is added first here, so the last step lands on endSize: from 100 to 200 over 1
        // second, frames of 0.4 give 140, 180 and 200.
        float size = elapsed < duration ? Lerp(startSize, endSize, elapsed / duration) : endSize;
        isHorizontal ? rect->SetWidth(size) : rect->SetHeight(size);
        co_await NextFrame();
    }
}

Task<> WaitAndDo(Wait instruction, std::function<void()> action) {
    co_await instruction;
    action();
}

} // namespace AnimationUtils

} // namespace zt
