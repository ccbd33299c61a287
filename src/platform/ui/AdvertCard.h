#pragma once

#include "platform/ui/AnsweringScreen.h"

namespace zt {

class Button;
class Label;
class Slider;

// The house advert. It may be closed at any time, but counts as watched only once the countdown has ended.
class AdvertCard : public AnsweringScreen<bool> {
public:
    void Describe(Fields& fields) override;
    void Open(float seconds, Reply<bool> watchedThrough);

private:
    Task<> CountDown(float seconds);

    Ref<Label> _countdownLabel;
    Ref<Slider> _progressBar;
    Ref<GameObject> _whileCounting;
    Ref<Button> _closeButton;
    Ref<Button> _collectButton;
    bool _watchedThrough = false;
};

} // namespace zt
