/*
 * Shows a countdown and answers whether it ran out: both buttons report the same flag, which the
 * countdown routine sets at its end.
 */
#include "platform/ui/AdvertCard.h"

#include "engine/Time.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zt {

void AdvertCard::Describe(Fields& fields) {
    FIELDS(_countdownLabel, _progressBar, _whileCounting, _closeButton, _collectButton);
}

void AdvertCard::Open(float seconds, Reply<bool> watchedThrough) {
    _reply = std::move(watchedThrough);
    for (Button* button : {_closeButton, _collectButton}) {
        button->Clicked.Subscribe(this, [this] { Close(_watchedThrough); });
    }
    StartRoutine(CountDown(seconds));
}

Task<> AdvertCard::CountDown(float seconds) {
    // A duration of zero or less skips the loop, and with it the division by seconds.
    for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
        // Rounding up keeps 0 off the label: 0.2 seconds left still reads 1.
        _countdownLabel->SetText(fmt::format("Reward in {:.0f}", std::ceil(left)));
        _progressBar->SetValue(1 - left / seconds);
        co_await NextFrame();
    }
    _watchedThrough = true;
    _whileCounting->SetActive(false);
    _collectButton->SetActive(true);
}

} // namespace zt
