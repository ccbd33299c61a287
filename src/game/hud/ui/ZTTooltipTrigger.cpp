/*
 * Passes a click on to the shared tooltip, with its own object as the fallback target.
 */
#include "game/hud/ui/ZTTooltipTrigger.h"

#include "game/hud/ui/ZTTooltip.h"

namespace zt {

void ZTTooltipTrigger::OnPointerClick(const PointerEvent&) {
    ZTTooltip::Instance()->ShowTooltip(_text, _associatedTransform ? _associatedTransform.Get() : &GetObject(),
                                       _offset);
}

} // namespace zt
