#pragma once

#include "engine/render/Sprite.h"
#include "game/core/Singleton.h"
#include "game/plant/BuyMode.h"

namespace zt {

class AnimationSequencer;

// Chooses whether the turbines' buttons buy one level, ten, or as many as the cash allows.
class BuyModeToggle : public Singleton<BuyModeToggle> {
public:
    void Describe(Fields& fields) override;
    BuyMode GetBuyMode() const { return _buyMode; }
    void SetBuyMode(BuyMode buyMode);
    void OnClick();

    static inline Event<BuyMode> BuyModeChanged;

private:
    void Start() override;
    void ShowMode();

    BuyMode _buyMode = BuyMode::Single;
    std::vector<Sprite> _spritesByIndex;
    Ref<Button> _button;
    Ref<Image> _image;
    Ref<AnimationSequencer> _showAnimation;
    Ref<AnimationSequencer> _hideAnimation;
};

} // namespace zt
