/*
 * Extends the icon field with progress: an amount and its goal become a label text and a ratio,
 * and the ratio drives the slider or, without one, the fill image.
 */
#include "game/hud/ui/FieldWithIconAndSlider.h"

#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"

namespace zt {

void FieldWithIconAndSlider::Describe(Fields& fields) {
    FieldWithIcon::Describe(fields);
    FIELDS(_slider, _changeSliderFillImage, _sliderFillImage, _progressLabel);
}

void FieldWithIconAndSlider::Initialize(Sprite sprite, std::string_view text, bool isTimeValue) {
    FieldWithIcon::Initialize(sprite, text);
    _isTimeValue = isTimeValue;
}

void FieldWithIconAndSlider::SetProgress(float ratio) {
    if (_slider) {
        _slider->SetValue(ratio);
    } else if (_sliderFillImage) {
        _sliderFillImage->SetFillAmount(ratio);
    }
    if (!_changeSliderFillImage) return;
    const UISettings& settings = *GameManager::Instance()->UISettings;
    // The colour goes to the fill image even when a slider carries the value, and changes once the
    // ratio reaches 1.
    _sliderFillImage->SetColor(ratio >= 1 ? settings.SliderCompleteColor : settings.SliderInProgressColor);
}

void FieldWithIconAndSlider::SetProgress(BigDouble amount, BigDouble goal) {
    if (_progressLabel) {
        // Times up to 1 and amounts from 1000 keep BigDouble's own format. The rest get at most
        // two decimals: 2.999 of 3 becomes 299 / 100 and reads 2.99/3, where rounding would read
        // 3/3.
        bool isStandardForm = (_isTimeValue && amount <= 1) || amount >= 1000;
        // Cut rather than rounded, so that the label never reaches the goal before the amount does.
        _progressLabel->SetText(isStandardForm
                                    ? Format("{0}/{1}", amount, goal)
                                    : Format("{0:0.##}/{1:0.#}", BigDouble::Truncate(amount * 100) / 100, goal));
    }
    SetProgress((amount / goal).ToFloat());
}

} // namespace zt
