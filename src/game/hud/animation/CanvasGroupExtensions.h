#pragma once

namespace zt {

class CanvasGroup;

// Both take input on or off at once, and replace a fade that is under way or still waiting.
namespace CanvasGroupExtensions {

// The fade waits a second, for the view to change.
void EnableAndFadeInCanvasGroup(CanvasGroup* group);
void DisableAndFadeOutCanvasGroup(CanvasGroup* group);

} // namespace CanvasGroupExtensions

} // namespace zt
