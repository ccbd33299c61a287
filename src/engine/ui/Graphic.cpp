#include "engine/ui/Graphic.h"

#include "base/Math.h"

namespace zt {

void FilledGraphic::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

Fill FilledGraphic::CurrentFill() const {
    if (_fillAmount >= 1) return {};
    return {_fillMethod == FillMethod::None ? FillMethod::Left : _fillMethod, _fillAmount};
}

} // namespace zt
