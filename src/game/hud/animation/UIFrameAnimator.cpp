/*
 * Shows the frames of the current animation in one endless routine that begins once the services
 * have booted. StartAnimation only swaps the shared current animation and resets the frame; the
 * routine picks the change up on its next pass. Opening the menu lets frames be drawn and closing
 * it stops that, while the routine itself goes on polling.
 */
#include "game/hud/animation/UIFrameAnimator.h"

#include "engine/assets/TypeRegistry.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ui/UIMenu.h"
#include "game/hud/config/FrameAnimation.h"

namespace zt {

void UIFrameAnimator::Describe(Fields& fields) {
    DynamicEnumSelector::Describe(fields);
    FIELDS(_associatedMenu, Animations, _target, _startsActive, _startsLooping, _delayedStartMiliseconds);
}

void UIFrameAnimator::Start() { StartRoutine(PlayFrames()); }

void UIFrameAnimator::StartAnimation(int animationIndex, bool loop) {
    _hasStarted = true;
    FrameAnimation* animation = At(Animations, animationIndex);
    if (animation == _currentAnimation) return;
    _currentAnimation = animation;
    _currentFrame = 0;
    _shouldLoop = loop;
}

const EnumInfo* UIFrameAnimator::GetSelectedEnumType() const {
    const EnumInfo* type = TypeRegistry::Get().FindEnum(selectedEnum);
    if (!type) Log::Warning("No type for enum " + selectedEnum);
    return type;
}

Task<> UIFrameAnimator::OnMenuOpened() {
    if (!_hasStarted && _startsActive) {
        const EnumInfo* type = GetSelectedEnumType();
        // Without a known enumeration, or with a value it lacks, the first animation is chosen.
        int index = type ? type->ValueOf(selectedValue).value_or(0) : 0;
        co_await UnscaledSeconds(_delayedStartMiliseconds / 1000.0);
        StartAnimation(index, _startsLooping);
    }
    _isAnimationVisible = true;
}

Task<> UIFrameAnimator::PlayFrames() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    if (_associatedMenu) {
        _associatedMenu->Opened.Subscribe(this, [this] { StartRoutine(OnMenuOpened()); });
        _associatedMenu->Closed.Subscribe(this, [this] { _isAnimationVisible = false; });
    } else {
        // With no menu nothing starts by itself, so the picture stays as it is until
        // StartAnimation is called.
        _isAnimationVisible = true;
    }

    while (true) {
        // Held for the whole pass, so that a change made during the wait can be told from the
        // animation whose frame was shown.
        Ref<FrameAnimation> animation = _currentAnimation;
        int duration = 0;
        if (_isAnimationVisible && animation && _target && !animation->SpriteFrames.empty()) {
            const SpriteFrame& frame = At(animation->SpriteFrames, _currentFrame);
            _target->SetSprite(frame.Sprite);
            duration = frame.Duration;
        }
        co_await UnscaledSeconds(std::max(duration, 0) / 1000.0);
        // An animation that was started meanwhile has yet to show its first frame.
        if (duration <= 0 || animation != _currentAnimation) continue;
        // With three frames the index runs 0, 1, 2; then a loop goes back to 0, and otherwise 2
        // stays and its sprite is set again after each duration.
        if (_currentFrame + 1 < std::ssize(animation->SpriteFrames)) {
            ++_currentFrame;
        } else if (_shouldLoop) {
            _currentFrame = 0;
        }
    }
}

} // namespace zt
