/*
 * Steps through the buy modes on each click, shows the sprite of the current one, and plays the
 * show or hide animation as the view moves to or from the plant.
 */
#include "game/plant/ui/BuyModeToggle.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/world/GameViewManager.h"

namespace zt {

void BuyModeToggle::Describe(Fields& fields) {
    FIELDS(_spritesByIndex, _button, _image, _showAnimation, _hideAnimation);
}

void BuyModeToggle::Start() {
    _button->Clicked.Subscribe(this, &BuyModeToggle::OnClick);
    GameViewManager::Instance()->LocalTransitionStarted.Subscribe(
        this, [this](LocalView view) { (view == LocalView::Plant ? _showAnimation : _hideAnimation)->Play(); });
    ShowMode();
}

void BuyModeToggle::SetBuyMode(BuyMode buyMode) {
    _buyMode = buyMode;
    // The sprite changes before the event, so listeners run with the toggle already up to date.
    ShowMode();
    BuyModeChanged.Raise(buyMode);
}

void BuyModeToggle::OnClick() {
    // Wraps from Max to Single, which needs Max to be the last value and the values to have no
    // gaps.
    SetBuyMode(_buyMode == BuyMode::Max ? BuyMode::Single : static_cast<BuyMode>(static_cast<int>(_buyMode) + 1));
}

// Needs one sprite for each mode, in the order of the enum.
void BuyModeToggle::ShowMode() { _image->SetSprite(At(_spritesByIndex, static_cast<int>(_buyMode))); }

} // namespace zt
