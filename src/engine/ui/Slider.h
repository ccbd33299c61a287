#pragma once

#include "base/Event.h"
#include "engine/render/Painter.h"
#include "engine/ui/Control.h"

namespace zt {

// A value in a range; when not interactable, a progress bar. It stretches its fill and moves its handle across their
// parents. They default to the objects named "Fill" and "Handle" below it.
class Slider : public Control, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    // Raised only by a real change.
    Event<float> ValueChanged;
    // The share of the range that is filled, raised when a value or a new range changes it, so that another bar can
    // follow this one whatever their ranges.
    Event<float> ShareChanged;
    // The player let go.
    Event<> Released;

    float Value() const { return _value; }
    // Kept within the range; NaN gives the minimum.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float min) { SetRange(min, _maxValue); }
    void SetMaxValue(float max) { SetRange(_minValue, max); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    GameObject* FillObject();

    bool HandlesPointers() const override { return IsInteractable(); }
    bool AcceptsDrag(Vec2) const override { return AcceptsInput(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override { Released.Raise(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    // Subclasses that override it call it.
    void Awake() override { SetValueWithoutNotify(_value); }

private:
    bool IsVertical() const { return _from == FillMethod::Bottom || _from == FillMethod::Top; }
    bool IsReversed() const { return _from == FillMethod::Right || _from == FillMethod::Top; }
    void FindParts();
    void ShowValue();
    void Notify(float before, float shareBefore);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    FillMethod _from = FillMethod::Left;
    Ref<GameObject> _fill;
    Ref<GameObject> _handle;
    bool _hasSoughtParts = false;
};

} // namespace zt
