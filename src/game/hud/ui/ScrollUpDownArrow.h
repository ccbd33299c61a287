#pragma once

#include "engine/Prelude.h"

namespace zt {

enum class LocalView;

// In a town that grows upwards, scrolls between the turbines and the newest building.
class ScrollUpDownArrow : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_image, _upArrow, _downArrow, _button); }

    void OnClick() { Scroll(); }
    // The way the arrow points.
    void Scroll();

private:
    void Start() override;
    Task<> Initialize();
    void UpdateVisibility(LocalView view);
    void PointUp(bool up);

    Ref<Image> _image;
    Sprite _upArrow;
    Sprite _downArrow;
    Ref<Button> _button;
    bool _isArrowUp = true;
};

} // namespace zt
