/*
 * Names the fields of graphics and turns a fill amount into a fill for drawing.
 */
#include "engine/ui/Graphic.h"

#include "base/Math.h"
#include "engine/assets/Fields.h"

namespace zt {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", _color);
    fields.Add("raycastTarget", _raycastTarget);
}

void FilledGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("fillMethod", _fillMethod);
    fields.Add("fillAmount", _fillAmount);
    fields.Add("material", _material);
}

void FilledGraphic::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

// At 1 the method is dropped and a default Fill returned; 0.4 with no method set becomes Left at
// 0.4.
Fill FilledGraphic::CurrentFill() const {
    if (_fillAmount >= 1) return {};
    return {_fillMethod == FillMethod::None ? FillMethod::Left : _fillMethod, _fillAmount};
}

} // namespace zt
