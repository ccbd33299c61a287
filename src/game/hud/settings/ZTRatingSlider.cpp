/*
 * Turns a drag into a rating: 210 from the left of a track 500 wide, with values from 0 to 5,
 * gives 2.1 and rounds up to 3.
 */
#include "game/hud/settings/ZTRatingSlider.h"

namespace zt {

void ZTRatingSlider::Describe(Fields& fields) {
    Slider::Describe(fields);
    FIELDS(m_WholeNumbers);
}

void ZTRatingSlider::Set(float input, bool sendCallback) {
    if (m_WholeNumbers) input = std::ceil(input);
    sendCallback ? SetValue(input) : SetValueWithoutNotify(input);
}

void ZTRatingSlider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    Rect track = GetObject().LocalRect();
    Set(Lerp(MinValue(), MaxValue(), (event.PositionIn(GetObject()).x - track.x) / track.width), true);
}

} // namespace zt
