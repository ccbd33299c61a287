/*
 * An icon field with a progress bar and an optional progress label; both ways of setting progress
 * end in the one that takes a ratio.
 */
#pragma once

#include "game/hud/ui/FieldWithIcon.h"

namespace zt {

class FieldWithIconAndSlider : public FieldWithIcon {
public:
    void Describe(Fields& fields) override;

    void Initialize(Sprite sprite, std::string_view text, bool isTimeValue = false);
    void SetProgress(float ratio);
    void SetProgress(BigDouble amount, BigDouble goal);

private:
    Ref<Slider> _slider;
    bool _changeSliderFillImage = false;
    // Without a slider, this is the bar.
    Ref<FilledGraphic> _sliderFillImage;
    Ref<Label> _progressLabel;
    // Makes amounts up to 1 print in BigDouble's own format.
    bool _isTimeValue = false;
};

} // namespace zt
