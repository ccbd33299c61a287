/*
 * Keeps a number within a range and shows it through the fill and the handle. Changes to the value
 * or the range pass through SetValueWithoutNotify, which rounds, clamps and redraws. The notifying
 * setters note the value and the share beforehand, and Notify compares them afterwards to decide
 * which events to raise. A press or drag becomes a share of the track and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace zt {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("value", _value);
    fields.Add("minValue", _minValue);
    fields.Add("maxValue", _maxValue);
    fields.Add("wholeNumbers", _wholeNumbers);
    fields.Add("from", _from);
    fields.Add("fill", _fill);
    fields.Add("handle", _handle);
    fields.Add("onValueChanged", ValueChanged);
    fields.Add("onShareChanged", ShareChanged);
}

void Slider::SetValue(float value) {
    float before = _value;
    float shareBefore = NormalizedValue();
    SetValueWithoutNotify(value);
    Notify(before, shareBefore);
}

void Slider::Notify(float before, float shareBefore) {
    if (_value != before) ValueChanged.Raise(float{_value});
    float share = NormalizedValue();
    // A NaN bound gives no share, and setting it again is no change.
    if (share != shareBefore && !(std::isnan(share) && std::isnan(shareBefore))) ShareChanged.Raise(float{share});
}

void Slider::SetValueWithoutNotify(float value) {
    if (_wholeNumbers) value = std::round(value);
    // Rounding has come first, so it cannot carry the value past a bound: with a maximum of 2.5,
    // 2.6 rounds to 3 and ends at 2.5.
    _value = std::isnan(value) ? _minValue : Clamp(value, _minValue, _maxValue);
    ShowValue();
}

float Slider::NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

void Slider::SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }

void Slider::SetRange(float min, float max) {
    float before = _value;
    float shareBefore = NormalizedValue();
    _minValue = min;
    _maxValue = max;
    // Clamps the old value to the new bounds. Going from 0-10 to 0-20 at 5 raises only
    // ShareChanged, from 0.5 to 0.25; going to 0-4 changes the value to 4 as well.
    SetValueWithoutNotify(_value);
    Notify(before, shareBefore);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

GameObject* Slider::FillObject() {
    FindParts();
    return _fill;
}

void Slider::FindParts() {
    // The search runs once, so a part added under the slider later is not picked up.
    if (std::exchange(_hasSoughtParts, true)) return;
    if (!_fill) _fill = GetObject().Find("Fill");
    if (!_handle) _handle = GetObject().Find("Handle");
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const GameObject& track = _handle ? *_handle->RawParent() : GetObject();
    Rect rect = track.LocalRect();
    Vec2 point = event.PositionIn(track) - rect.Min();
    // On a track 200 wide, a point 50 from the left gives 0.25, or 0.75 when filling from the
    // right.
    float share = IsVertical() ? point.y / rect.height : point.x / rect.width;
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

void Slider::ShowValue() {
    FindParts();
    float share = NormalizedValue();
    auto point = [&](float along, float across) { return IsVertical() ? Vec2{across, along} : Vec2{along, across}; };
    if (_handle) {
        Vec2 anchor = point(IsReversed() ? 1 - share : share, 0.5f);
        _handle->SetAnchors(anchor, anchor);
    }
    if (!_fill) return;
    FilledGraphic* graphic = _fill->GetComponent<FilledGraphic>();
    if (graphic && graphic->GetFillMethod() != FillMethod::None) {
        graphic->SetFillAmount(share);
    } else {
        // Filling from the right at 0.25 stretches the fill from 0.75 to 1.
        _fill->SetAnchors(point(IsReversed() ? 1 - share : 0, 0), point(IsReversed() ? 1 : share, 1));
    }
}

} // namespace zt
