#pragma once

#include "engine/Prelude.h"

namespace zt {

class UIMenu;
class ZTRatingSlider;

// The feedback form. It sends one rating in a run.
class GameRatingMenu : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> OnSubmitClick();

    Ref<UIMenu> _menu;
    Ref<Button> _submitButton;
    Ref<ZTRatingSlider> _ratingSlider;
    Ref<TextInput> _textField;
    Ref<TextInput> _emailField;
};

} // namespace zt
