#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"

namespace zt {

bool Control::AcceptsInput() const {
    bool accepts = _interactable && Owner().IsActiveInHierarchy();
    for (const GameObject* at = &Owner(); at && accepts; at = at->Parent()) {
        ForEachEnabled<CanvasGroup>(*at, [&](CanvasGroup& group) { accepts &= group.IsInteractable(); });
    }
    return accepts;
}

} // namespace zt
