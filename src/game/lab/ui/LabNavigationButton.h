#pragma once

#include "engine/Prelude.h"
#include "game/world/LocalView.h"

namespace zt {

class Animator;

// Switches between the plant and the laboratory, and shows how full the vials are as a filling flask.
class LabNavigationButton : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick();

private:
    void Start() override;
    void Update() override;
    void ShowView(LocalView view);

    Ref<Image> _liquidImage;
    Ref<Image> _icon;
    Sprite _goToLabSprite;
    Sprite _goToPlantSprite;
    // It glows while its "IsFull" is set.
    Ref<Animator> _glowAnimationRepeater;
    bool _isInLab = false;
};

} // namespace zt
