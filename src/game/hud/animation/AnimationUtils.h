#pragma once

#include "engine/Prelude.h"

namespace zt {

enum class Axis { Horizontal = 0, Vertical = 1 };

// Routines for the caller to start on its own component.
namespace AnimationUtils {

// The material of a graphic or of a sprite renderer. Reversed, it spends half of the duration each way.
Task<> LerpMaterial(Ref<Component> renderer, std::string field, float startingValue, float endingValue, float duration,
                    bool shouldReverse);
Task<> LerpSetSizeWithCurrentAnchorsCoroutine(Ref<GameObject> rect, Axis axis, float endSize, float duration);
// WaitAndDo(Seconds(2), [this] { ... })
Task<> WaitAndDo(Wait instruction, std::function<void()> action);

} // namespace AnimationUtils

} // namespace zt
