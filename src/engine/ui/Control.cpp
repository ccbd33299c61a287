/*
 * Combines a control's own switch with the canvas groups around it.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"

namespace zt {

void Control::Describe(Fields& fields) { fields.Add("interactable", _interactable); }

// Groups on the control's own object count too, and the climb stops at the first refusal.
bool Control::AcceptsInput() const {
    bool accepts = _interactable && GetObject().IsActiveInHierarchy();
    for (const GameObject* at = &GetObject(); at && accepts; at = at->RawParent()) {
        ForEachEnabled<CanvasGroup>(*at, [&](CanvasGroup& group) { accepts &= group.IsInteractable(); });
    }
    return accepts;
}

} // namespace zt
